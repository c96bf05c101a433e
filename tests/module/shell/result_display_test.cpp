#include <QImage>

#include "module/model/loads/ground_spring.h"
#include "module/model/loads/rock_pressure.h"
#include "module/shell/dialogs/post_display_dialog.h"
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
