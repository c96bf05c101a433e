#include "module/shell/dialogs/consand_rest_dialog.h"
#include "module/shell/dialogs/jack_dialog.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using Jack = CDlgJackCompression;
using Curve = CDlgConsandRest;

class CheckDialogs : public LiningHost {
protected:
    /// Types a value that `button` must refuse, then puts the old one back.
    void ExpectRefusal(DialogDriver& dialog, int id, const char* text, int button) {
        SCOPED_TRACE(Format("%s in %d", text, id));
        const std::string before = dialog.Text(id);
        dialog.Type(id, text);
        dialog.Click(button);
        EXPECT_THAT(m_messages.Take(), ElementsAre(testing::Field(&Message::severity, Severity::kError)));
        EXPECT_TRUE(dialog.HasFocus(id));
        dialog.Type(id, before);
    }

    const ConsandRestParam& Stored() { return Document().GetConsandRest().GetParameters(); }
};

TEST_F(CheckDialogs, TheJackIsJudgedByTheChosenGrade) {
    Run(ID_JACK_CHECK, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Jack::IDC_STRESS), "3.925926");
        EXPECT_EQ(dialog.Number(Jack::IDC_LIMIT), 24.75);
        dialog.Type(Jack::IDC_THRUST, "7000");
        dialog.Click(Jack::IDC_CHECK);
        EXPECT_NEAR(dialog.Number(Jack::IDC_STRESS), 7 * 3.925926, 1e-4);

        int item = 0;
        for (const double strength : {5.0, 7.5, 10.0, 12.5, 15.0, 19.5, 23.5, 25.0, 26.5}) {
            dialog.Choose(Jack::IDC_GRADE, item++);
            EXPECT_EQ(dialog.Number(Jack::IDC_STRENGTH), strength);
            EXPECT_DOUBLE_EQ(dialog.Number(Jack::IDC_LIMIT), 1.65 * strength);
        }
        dialog.Click(Jack::IDC_CHECK);
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("不满足千斤顶局部抗压", "满足千斤顶局部抗压"));

        for (const int id : {Jack::IDC_PLATE_WIDTH, Jack::IDC_THICKNESS}) {
            for (const char* text : {"0", "-300"}) ExpectRefusal(dialog, id, text, Jack::IDC_CHECK);
        }
    });
}

TEST_F(CheckDialogs, TheCurveStoresWhatItShowsAndOnlyOnOK) {
    const auto compute = [](DialogDriver& dialog) {
        dialog.Choose(Curve::IDC_STRUCTURE_CLASS, 2);
        dialog.Click(Curve::IDC_COMPUTE);
        EXPECT_NEAR(dialog.Number(Curve::IDC_SUPPORT_RESISTANCE), 311.49, 0.005);
        EXPECT_NEAR(dialog.Number(Curve::IDC_THICKNESS), 215.30, 0.005);
    };
    Run(ID_CONSAND_REST, compute);
    Confirm(ID_CONSAND_REST);
    EXPECT_EQ(Stored(), ConsandRestParam{});
    EXPECT_FALSE(Document().IsModified());

    Run(ID_CONSAND_REST, [&](DialogDriver& dialog) {
        compute(dialog);
        dialog.Type(Curve::IDC_FRICTION_ANGLE, "30");
        dialog.Type(Curve::IDC_THICKNESS, "250");
        dialog.Ok();
    });
    EXPECT_EQ(Stored().safetyFactor, 1.5);
    EXPECT_DOUBLE_EQ(Stored().frictionAngle, kPi / 6);
    EXPECT_NEAR(Stored().supportResistance, 311.49, 0.005);
    EXPECT_EQ(Stored().thickness, 0.25);
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(CheckDialogs, TheCurveRefusesWhatHasNoFiniteResult) {
    Run(ID_CONSAND_REST, [&](DialogDriver& dialog) {
        ExpectRefusal(dialog, Curve::IDC_POISSON, "1.1", IDOK);
        ExpectRefusal(dialog, Curve::IDC_LOAD_SHARE, "-0.1", IDOK);
        ExpectRefusal(dialog, Curve::IDC_FRICTION_ANGLE, "91", IDOK);
        for (const int id :
             {Curve::IDC_PLASTIC_RADIUS, Curve::IDC_CONCRETE_STRENGTH, Curve::IDC_PLASTIC_FRICTION_ANGLE})
            ExpectRefusal(dialog, id, "0", Curve::IDC_COMPUTE);
        dialog.Ok();
    });
    EXPECT_EQ(Stored().thickness, ConsandRestParam{}.thickness);
}

}  // namespace
