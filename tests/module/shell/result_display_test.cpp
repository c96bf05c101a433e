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

class ResultDisplay : public LiningHost {
protected:
    /// The larger side of the picture of all that the view draws, labels included, in metres.
    double Extent() {
        const KWRect window = View().FitInto({}).GetWindow();
        return std::max(window.Width(), window.Height());
    }
};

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
    // Ten times the rock pressure of the example.
    BuildMeshedRing(Document());
    AddLoad<CLdGroundSpring>(Document(), [](auto&) {});
    AddLoad<CLdSRockPressure>(Document(), [](CLdSRockPressure& load) {
        load.SetPressures({-344.5, -344.5, 0, 0, 103.35, 103.35, -103.35, -103.35});
        load.SetMethod(LoadType::kRockCoefficient);
    });
    ChangeCondition(Document(), {{LoadType::kInWater, {false, 1}}, {LoadType::kExWater, {false, 1}}});
    ASSERT_TRUE(Document().OnSaveDocument(m_folder / "ring.vqs"));
    Run(ID_ANALYSE);
    ASSERT_THAT(m_messages.TakeTexts(), ElementsAre("计算完成！"));
    const ForceRange moment = RangeOf(Document(), ForceComponent::kMoment);
    const double largest = std::max(-moment.min, moment.max);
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
    using Dlg = CDlgPostDisplaySetting;
    SolveExample();
    Run(ID_SHOW_MOMENT);
    Run(ID_POST_DISPLAY_SETTINGS);
    QWidget& window = *CDialog::GetModelessDialogs().at(0)->GetWindow()->window();
    DialogDriver dialog(&window);
    const auto typeKeys = [&](int id, const std::string& text) {
        auto& edit = *window.findChild<QLineEdit*>(ControlName(id));
        edit.selectAll();
        std::vector<float> scales;
        for (const char key : text) {
            QTest::keyClick(&edit, key);
            scales.push_back(id == Dlg::IDC_FORCE_SCALE ? Document().m_fForceScale : Document().m_fDisplacementScale);
        }
        return scales;
    };

    // A refused text gives back a scale that was never typed, so the diagrams fit the ring again.
    EXPECT_EQ(typeKeys(Dlg::IDC_FORCE_SCALE, "1e150"), (std::vector<float>{1, 0.01F, 10, 0.01F, 0.01F}));
    EXPECT_FALSE(Document().m_bForceScaleTyped);

    // What each keystroke leaves in the document after the field was left at `start`: the text so far while it is a
    // positive number up to 1e9, else the scale from before the edit. "1e150" must stop neither at 1e15 nor at 10,
    // and "-5" not at −5.
    const std::tuple<int, const char*, const char*, std::vector<float>, const char*> cases[] = {
        {Dlg::IDC_FORCE_SCALE,
         "0.01",
         "1e150",
         {1, 0.01F, 10, 0.01F, 0.01F},
         "“内力显示比例”超出范围：应为 0 至 1000000000 之间的数。"},
        {Dlg::IDC_FORCE_SCALE, "0.01", "0.02", {0.01F, 0.01F, 0.01F, 0.02F}, ""},
        {Dlg::IDC_FORCE_SCALE, "0.02", "-5", {0.02F, 0.02F}, "“内力显示比例”应大于0。"},
        {Dlg::IDC_FORCE_SCALE, "0.03", "5e9", {5, 0.03F, 0.03F}, "“内力显示比例”应为 0 至 1000000000 之间的数。"},
        {Dlg::IDC_FORCE_SCALE, "0.01", "0", {0.01F}, "“内力显示比例”应大于0。"},
        {Dlg::IDC_DISPLACEMENT_SCALE, "20", "-0", {20, 20}, "“位移显示比例”应大于0。"},
    };
    for (const auto& [id, start, text, scales, fault] : cases) {
        SCOPED_TRACE(text);
        dialog.Type(Dlg::IDC_FORCE_SCALE, "0.01");
        dialog.Type(Dlg::IDC_DISPLACEMENT_SCALE, "10");
        dialog.Type(id, start);
        EXPECT_EQ(typeKeys(id, text), scales);
        EXPECT_EQ(dialog.Text(Dlg::IDC_SCALE_NOTE), *fault ? Format("%s图中仍按 %g 显示。", fault, scales.back()) : "");
    }

    // The moment diagram is drawn at 0.01 with a mirrored scale in the field, and stays so after Cancel.
    dialog.Type(Dlg::IDC_FORCE_SCALE, "0.01");
    dialog.Type(Dlg::IDC_DISPLACEMENT_SCALE, "10");
    const double extent = Extent();
    typeKeys(Dlg::IDC_FORCE_SCALE, "-0.01");
    EXPECT_EQ(Extent(), extent);
    dialog.Ok();
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("“内力显示比例”应大于0。"));
    ASSERT_TRUE(dialog.IsOpen());
    dialog.Cancel();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Document().m_fForceScale, 0.01F);
    EXPECT_EQ(Extent(), extent);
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
