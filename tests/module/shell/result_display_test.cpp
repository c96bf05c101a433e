#include <QColorDialog>
#include <QImage>
#include <QLineEdit>

#include "module/model/loads/ground_spring.h"
#include "module/model/loads/rock_pressure.h"
#include "module/shell/dialogs/post_display_dialog.h"
#include "platform/widgets/qt_conversions.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Pixels of the notice's red in the top left corner of a picture, where the ring and its diagrams never reach.
int RedInCorner(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height() / 20; ++y) {
        for (int x = 0; x < picture.width() / 4; ++x) {
            const QColor color = picture.pixelColor(x, y);
            if (color.red() > 200 && color.green() < 80 && color.blue() < 80) ++count;
        }
    }
    return count;
}

using Dlg = CDlgPostDisplaySetting;

class ResultDisplay : public LiningHost {
protected:
    /// The larger side of the picture of all that the view draws, labels included, in metres.
    double Extent() {
        const KWRect window = View().FitInto({}).GetWindow();
        return std::max(window.Width(), window.Height());
    }

    /// The example solved, with `control` when given, its moments shown, and 后处理显示设置 open.
    QWidget& OpenSettingsOnTheSolvedExample(std::optional<ControlParams> control = std::nullopt) {
        if (control) Model().m_controlParams = *control;
        SolveExample();
        Run(ID_SHOW_MOMENT);
        Run(ID_POST_DISPLAY_SETTINGS);
        return *CDialog::GetModelessDialogs().at(0)->GetWindow()->window();
    }

    /// Solves the example under ten times its rock pressure, and gives the largest moment, in kN·m.
    double SolveUnderTenTimesTheRockPressure() {
        BuildMeshedRing(Document());
        AddLoad<CLdGroundSpring>(Document(), [](auto&) {});
        AddLoad<CLdSRockPressure>(Document(), [](CLdSRockPressure& load) {
            load.SetPressures({-344.5, -344.5, 0, 0, 103.35, 103.35, -103.35, -103.35});
            load.SetMethod(LoadType::kRockCoefficient);
        });
        ChangeCondition(Document(), {{LoadType::kInWater, {false, 1}}, {LoadType::kExWater, {false, 1}}});
        EXPECT_TRUE(Document().OnSaveDocument(m_folder / "ring.vqs"));
        Run(ID_ANALYSE);
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("计算完成！"));
        const ForceRange moment = RangeOf(Document(), ForceComponent::kMoment);
        return std::max(-moment.min, moment.max);
    }

    /// Which of the position and member radios can be chosen.
    static std::vector<int> Choosable(DialogDriver& dialog) {
        std::vector<int> ids;
        for (int id = Dlg::IDC_RING_A; id <= Dlg::IDC_BOLTS; ++id) {
            if (dialog.IsEnabled(id)) ids.push_back(id);
        }
        return ids;
    }

    /// Types `text` key by key over what a scale field of 后处理显示设置 holds, without leaving the field, and gives
    /// the scale that the diagrams take after each key. At each, a note names the scale that is drawn.
    std::vector<float> TypeKeys(QWidget& settings, int id, const std::string& text) {
        auto& edit = *settings.findChild<QLineEdit*>(ControlName(id));
        edit.selectAll();
        std::vector<float> scales;
        for (const char key : text) {
            QTest::keyClick(&edit, key);
            scales.push_back(id == Dlg::IDC_FORCE_SCALE ? Document().m_fForceScale : Document().m_fDisplacementScale);
            const std::string note = DialogDriver(&settings).Text(Dlg::IDC_SCALE_NOTE);
            EXPECT_TRUE(note.empty() || note.ends_with(Format("图中仍按 %g 显示。", scales.back())))
                << note << " while the diagrams are drawn at " << scales.back();
        }
        return scales;
    }
};

/// Rings A, B and C, with joint elements within each and bolts between them.
constexpr ControlParams kThreeRingsWithJoints{
    .IMODL = CalculationModel::kStraightJoint, .IRIN = RingAssembly::kStaggeredABA, .DALF = 1};

const CString kForceScaleOutOfRange = "“内力显示比例”应大于 0 且不大于 1000000000。";

TEST_F(ResultDisplay, ResultsOfAnEarlierModelSaySoOnEveryDiagramAndInTheReportPictures) {
    SolveExample();
    EXPECT_EQ(RedInCorner(View().Snapshot()), 0);

    Model().RemoveLoad(LoadType::kExWater);
    for (const int command :
         {ID_SHOW_MOMENT, ID_SHOW_AXIAL_FORCE, ID_SHOW_NORMAL_REACTION, ID_SHOW_DISPLACEMENT_VECTOR}) {
        ASSERT_TRUE(QueryCommand(command).IsEnabled());
        Run(command);
        EXPECT_TRUE(QueryCommand(command).IsChecked());
        EXPECT_GT(RedInCorner(View().Snapshot()), 100) << command;
    }
    View().SaveResultBitmap(m_folder / "moment.bmp", ForceComponent::kMoment);
    EXPECT_GT(RedInCorner(QImage((m_folder / "moment.bmp").c_str())), 100);
    Run(ID_CLOSE_RESULT);
    EXPECT_EQ(RedInCorner(View().Snapshot()), 0) << "no diagram, no notice";
    EXPECT_TRUE(Document().GetResults()) << "kept until the next analysis";

    ChangeCondition(Document(), {{LoadType::kExWater, {false, 1}}});
    Run(ID_ANALYSE);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("计算完成！"));
    EXPECT_EQ(RedInCorner(View().Snapshot()), 0);
}

TEST_F(ResultDisplay, TheDefaultScaleKeepsALargeDiagramWithinTheRingAndATypedOneIsKept) {
    const double largest = SolveUnderTenTimesTheRockPressure();
    ASSERT_GT(0.01 * largest, 2.65) << "a moment whose ordinate would cross the centre at the default scale";

    // The section's outer diameter of 5.6 m, ordinates of half the radius of 2.65 m outside it, and room for labels.
    const double fitted = Extent();
    EXPECT_LT(fitted, 5.6 + 2 * 1.325 + 2);
    Run(ID_POST_DISPLAY_SETTINGS);
    DialogDriver dialog(CDialog::GetModelessDialogs().at(0)->GetWindow());
    dialog.Type(CDlgPostDisplaySetting::IDC_FORCE_SCALE, "0.02");
    EXPECT_GT(Extent(), 0.02 * largest);
    // Typed, even as the default: the ordinates outside the ring grow by the ratio of the two scales, more than 2.
    dialog.Type(CDlgPostDisplaySetting::IDC_FORCE_SCALE, "0.01");
    EXPECT_GT(Extent(), fitted + 1);
}

TEST_F(ResultDisplay,
       AScaleReachesTheDiagramsAsItIsTypedOnlyWhileItIsAPositiveNumberInRangeAndElseTheOneBeforeTheEditStays) {
    QWidget& window = OpenSettingsOnTheSolvedExample();
    DialogDriver dialog(&window);
    const auto typeKeys = [&](int id, const std::string& text) { return TypeKeys(window, id, text); };

    // A refused text gives back a scale that was never typed, so the diagrams fit the ring again.
    EXPECT_EQ(typeKeys(Dlg::IDC_FORCE_SCALE, "1e150"), (std::vector<float>{1, 0.01F, 10, 0.01F, 0.01F}));
    EXPECT_FALSE(Document().m_bForceScaleTyped);

    // What each keystroke leaves in the document after the field was left at `start`: the text so far while it is a
    // positive number up to 1e9 that a float keeps above 0, else the scale from before the edit. "1e150" must stop
    // neither at 1e15 nor at 10, "-5" not at −5, and "1e-50" not at the 0 of a float.
    const std::tuple<int, const char*, const char*, std::vector<float>, CString> cases[] = {
        {Dlg::IDC_FORCE_SCALE, "0.01", "1e150", {1, 0.01F, 10, 0.01F, 0.01F}, kForceScaleOutOfRange},
        {Dlg::IDC_FORCE_SCALE, "0.01", "1e15", {1, 0.01F, 10, 0.01F}, kForceScaleOutOfRange},
        {Dlg::IDC_FORCE_SCALE, "0.01", "1e", {1, 0.01F}, kForceScaleOutOfRange},
        {Dlg::IDC_FORCE_SCALE, "0.01", "0.02", {0.01F, 0.01F, 0.01F, 0.02F}, ""},
        {Dlg::IDC_FORCE_SCALE, "0.02", "-5", {0.02F, 0.02F}, "“内力显示比例”应大于0。"},
        {Dlg::IDC_FORCE_SCALE, "0.03", "5e9", {5, 0.03F, 0.03F}, kForceScaleOutOfRange},
        {Dlg::IDC_FORCE_SCALE, "0.01", "0", {0.01F}, "“内力显示比例”应大于0。"},
        {Dlg::IDC_FORCE_SCALE, "0.01", "1e-50", {1, 0.01F, 0.01F, 1e-5F, 0.01F}, "“内力显示比例”应大于0。"},
        {Dlg::IDC_FORCE_SCALE, "0.01", "1e-45", {1, 0.01F, 0.01F, 1e-4F, 1e-45F}, ""},
        {Dlg::IDC_DISPLACEMENT_SCALE, "20", "-0", {20, 20}, "“位移显示比例”应大于0。"},
    };
    for (const auto& [id, start, text, scales, fault] : cases) {
        SCOPED_TRACE(text);
        dialog.Type(Dlg::IDC_FORCE_SCALE, "0.01");
        dialog.Type(Dlg::IDC_DISPLACEMENT_SCALE, "10");
        dialog.Type(id, start);
        EXPECT_EQ(typeKeys(id, text), scales);
        EXPECT_EQ(dialog.Text(Dlg::IDC_SCALE_NOTE),
                  fault.empty() ? "" : Format("%s图中仍按 %g 显示。", fault, scales.back()));
    }

    // Typed over in the same edit, an acceptable 1e-12 gives way to the scale from before the edit.
    dialog.Type(Dlg::IDC_DISPLACEMENT_SCALE, "10");
    dialog.Type(Dlg::IDC_FORCE_SCALE, "0.01");
    EXPECT_EQ(typeKeys(Dlg::IDC_FORCE_SCALE, "1e-12").back(), 1e-12F);
    EXPECT_EQ(typeKeys(Dlg::IDC_FORCE_SCALE, "0"), std::vector<float>{0.01F});
    EXPECT_EQ(dialog.Text(Dlg::IDC_SCALE_NOTE), "“内力显示比例”应大于0。图中仍按 0.01 显示。");

    // The moment diagram is drawn at 0.01 with a mirrored scale in the field, and stays so after Cancel.
    dialog.Type(Dlg::IDC_FORCE_SCALE, "0.01");
    dialog.Type(Dlg::IDC_DISPLACEMENT_SCALE, "10");
    const double extent = Extent();
    typeKeys(Dlg::IDC_FORCE_SCALE, "-0.01");
    EXPECT_EQ(Extent(), extent);
    dialog.Ok();
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("“内力显示比例”应大于0。"));
    typeKeys(Dlg::IDC_FORCE_SCALE, "1e-50");
    dialog.Ok();
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("“内力显示比例”应大于0。"));
    ASSERT_TRUE(dialog.IsOpen());
    dialog.Cancel();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Document().m_fForceScale, 0.01F);
    EXPECT_EQ(Extent(), extent);
}

TEST_F(ResultDisplay, WhileAScaleIsRefusedTheChoicesAndTheFieldsShowWhatIsDrawn) {
    QWidget& window = OpenSettingsOnTheSolvedExample(kThreeRingsWithJoints);
    DialogDriver dialog(&window);

    // A colour chosen leaves the text being typed, which is not the 10 that "1e1" gave on the way.
    EXPECT_EQ(TypeKeys(window, Dlg::IDC_FORCE_SCALE, "1e15").back(), 0.01F);
    const DialogScript red([](DialogDriver&) {
        auto& colours = dynamic_cast<QColorDialog&>(*QApplication::activeModalWidget());
        colours.setCurrentColor(Qt::red);
        colours.accept();
    });
    dialog.Click(Dlg::IDC_CHOOSE_FORCE_COLOR);
    EXPECT_EQ(Document().m_crForceColor, 0x0000FFU);
    EXPECT_EQ(window.findChild<QWidget*>(ControlName(Dlg::IDC_FORCE_COLOR))->palette().color(QPalette::Window),
              QColor(Qt::red));
    EXPECT_EQ(dialog.Text(Dlg::IDC_FORCE_SCALE), "1e15");
    EXPECT_EQ(Document().m_fForceScale, 0.01F);

    // A choice is not taken, and shows again what is drawn.
    dialog.Type(Dlg::IDC_FORCE_SCALE, "abc");
    for (const int choice : {+Dlg::IDC_RING_A, +Dlg::IDC_BETWEEN_AB, +Dlg::IDC_JOINTS, +Dlg::IDC_LABEL_ALL}) {
        dialog.Click(choice);
        EXPECT_FALSE(dialog.IsChecked(choice)) << choice;
    }
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(kForceScaleOutOfRange, kForceScaleOutOfRange, kForceScaleOutOfRange,
                                                    kForceScaleOutOfRange));
    EXPECT_TRUE(dialog.IsChecked(Dlg::IDC_RING_B) && dialog.IsChecked(Dlg::IDC_SEGMENTS) &&
                dialog.IsChecked(Dlg::IDC_LABEL_EXTREMES));
    EXPECT_EQ(Document().m_nPostPosition, RingPosition::kRingB);
    EXPECT_EQ(Document().m_nPostMemberType, MemberKind::kSegment);
    EXPECT_EQ(Document().m_nPostNodeOption, ForceLabels::kExtremesOnly);

    dialog.Type(Dlg::IDC_FORCE_SCALE, "0.02");
    dialog.Click(Dlg::IDC_BETWEEN_AB);
    EXPECT_TRUE(dialog.IsChecked(Dlg::IDC_BETWEEN_AB) && dialog.IsChecked(Dlg::IDC_BOLTS));
    EXPECT_EQ(Document().m_nPostPosition, RingPosition::kBetweenAB);
    EXPECT_EQ(Document().m_nPostMemberType, MemberKind::kBolt);
}

TEST_F(ResultDisplay, OnlyThePositionsAndMembersThatTheResultsHaveCanBeChosenAndNoneThatTheyLackStays) {
    // Chosen for three rings with joints, and then the model has one ring without them: the view and the pictures of
    // the report would stay empty.
    Document().m_nPostPosition = RingPosition::kRingC;
    Document().m_nPostMemberType = MemberKind::kJoint;
    DialogDriver dialog(&OpenSettingsOnTheSolvedExample());
    EXPECT_EQ(Choosable(dialog), (std::vector<int>{Dlg::IDC_RING_B, Dlg::IDC_SEGMENTS}));
    EXPECT_TRUE(dialog.IsChecked(Dlg::IDC_RING_B) && dialog.IsChecked(Dlg::IDC_SEGMENTS));
    EXPECT_EQ(std::pair(Document().m_nPostPosition, Document().m_nPostMemberType),
              std::pair(RingPosition::kRingB, MemberKind::kSegment));

    // The open dialog follows each analysis: three staggered rings have all five positions, joints within each ring and
    // bolts between two.
    const std::vector<int> positions{Dlg::IDC_RING_A, Dlg::IDC_RING_B, Dlg::IDC_RING_C, Dlg::IDC_BETWEEN_AB,
                                     Dlg::IDC_BETWEEN_BC};
    const auto with = [&](std::vector<int> members) {
        std::vector<int> ids = positions;
        ids.insert(ids.end(), members.begin(), members.end());
        return ids;
    };
    Model().m_controlParams = kThreeRingsWithJoints;
    Run(ID_ANALYSE);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("计算完成！"));
    EXPECT_EQ(Choosable(dialog), with({Dlg::IDC_SEGMENTS, Dlg::IDC_JOINTS}));
    dialog.Click(Dlg::IDC_BETWEEN_BC);
    EXPECT_EQ(Choosable(dialog), with({Dlg::IDC_BOLTS}));
    EXPECT_TRUE(dialog.IsChecked(Dlg::IDC_BOLTS));
}

TEST_F(ResultDisplay, TheNoteNamesTheScaleThatTheDiagramIsDrawnAt) {
    const double largest = SolveUnderTenTimesTheRockPressure();
    Run(ID_POST_DISPLAY_SETTINGS);
    DialogDriver dialog(CDialog::GetModelessDialogs().at(0)->GetWindow());
    // Half the ring's radius of 2.65 m, over the largest moment.
    const CString fitted = Format("%.3g", 1.325 / largest);
    EXPECT_EQ(dialog.Text(Dlg::IDC_SCALE_NOTE), Format("“内力显示比例”未经输入，图中按适合衬砌环的 %s 显示。", fitted));
    dialog.Type(Dlg::IDC_FORCE_SCALE, "abc");
    EXPECT_EQ(dialog.Text(Dlg::IDC_SCALE_NOTE), kForceScaleOutOfRange + Format("图中仍按 %s 显示。", fitted));
    dialog.Type(Dlg::IDC_FORCE_SCALE, "0.01");
    EXPECT_EQ(dialog.Text(Dlg::IDC_SCALE_NOTE), "");
}

TEST_F(ResultDisplay, AFailedAnalysisLeavesTheDisplayAsItWasBeforeTheResults) {
    MakeExample();
    Run(ID_SHOW_SECTION);
    const DisplayMask chosen = Document().GetDisplayMask();
    Run(ID_ANALYSE);
    ASSERT_THAT(m_messages.TakeTexts(), ElementsAre("计算完成！"));
    ASSERT_EQ(Document().GetDisplayMask(), kShowElements);

    Model().m_controlParams.NSTE = 0;
    Run(ID_ANALYSE);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(StartsWith("计算出错")));
    EXPECT_FALSE(Document().GetResults());
    EXPECT_EQ(Document().GetDisplayMask(), chosen);
    EXPECT_TRUE(Document().GetObjects<CKWNode>().front()->IsVisible());

    // Without results to lose, what the user chose stays, even only the elements.
    Run(ID_SHOW_ELEMENTS_ONLY);
    Run(ID_ANALYSE);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(StartsWith("计算出错")));
    EXPECT_EQ(Document().GetDisplayMask(), kShowElements);
}

}  // namespace
