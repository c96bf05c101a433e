/*
 * Two check dialogs are run by script through the commands of the host: one compares the stress
 * under a jack with a limit that depends on the concrete grade, the other computes a support
 * resistance and a lining thickness. The tests cover the figures, the refusal of bad input, and
 * what the document keeps after OK and after closing without it.
 */
#include <array>
#include <map>

#include "module/shell/dialogs/consand_rest_dialog.h"
#include "module/shell/dialogs/jack_dialog.h"
#include "tests/support/lining_host.h"

namespace {

using testing::ElementsAre;
using Jack = CDlgJackCompression;
using Curve = CDlgConsandRest;

// Adds helpers for refused input and for reading what the document keeps, which is seen only
// through the texts of a newly opened dialog.
class CheckDialogs : public LiningHost {
protected:
    /// Types a value that `button` must refuse, then puts the old one back.
    void ExpectRefusal(DialogDriver& dialog, int id, const char* text, int button) {
        SCOPED_TRACE(Format("%s in %d", text, id));
        const std::string before = dialog.Text(id);
        dialog.Type(id, text);
        dialog.Click(button);
        // Exactly one error must appear. Taking it also empties the recorder for the next refusal.
        EXPECT_THAT(m_messages.Take(), ElementsAre(testing::Field(&Message::severity, Severity::kError)));
        EXPECT_TRUE(dialog.HasFocus(id));
        // Without this the next refusal could be due to this value instead of its own.
        dialog.Type(id, before);
    }

    /// The texts with which the curve's dialog opens: those that the document keeps.
    std::map<int, std::string> Stored() {
        std::map<int, std::string> texts;
        // The script does not press OK, so reading the fields changes nothing.
        Run(ID_CONSAND_REST, [&](DialogDriver& dialog) {
            for (const int id : kCurveFields) texts[id] = dialog.Text(id);
        });
        return texts;
    }

    // Holds the results as well as the inputs, so that comparing two maps also shows a result that
    // was kept by mistake.
    static constexpr std::array kCurveFields{
        Curve::IDC_UNIT_WEIGHT,
        Curve::IDC_COHESION,
        Curve::IDC_FRICTION_ANGLE,
        Curve::IDC_PLASTIC_COHESION,
        Curve::IDC_PLASTIC_FRICTION_ANGLE,
        Curve::IDC_MODULUS,
        Curve::IDC_POISSON,
        Curve::IDC_PLASTIC_RADIUS,
        Curve::IDC_DEPTH,
        Curve::IDC_TUNNEL_RADIUS,
        Curve::IDC_CONCRETE_STRENGTH,
        Curve::IDC_LOAD_SHARE,
        Curve::IDC_WATER_PRESSURE,
        Curve::IDC_STRUCTURE_CLASS,
        Curve::IDC_SUPPORT_RESISTANCE,
        Curve::IDC_THICKNESS,
    };
};

TEST_F(CheckDialogs, TheJackIsJudgedByTheChosenGrade) {
    Run(ID_JACK_CHECK, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Jack::IDC_STRESS), "3.925926");
        // 1.65 times the strength of 15 of the grade chosen at the start.
        EXPECT_EQ(dialog.Number(Jack::IDC_LIMIT), 24.75);
        dialog.Type(Jack::IDC_THRUST, "7000");
        // The stress is now about 27.48 and above the limit of 24.75, which gives the first of the
        // two messages checked below.
        dialog.Click(Jack::IDC_CHECK);
        EXPECT_NEAR(dialog.Number(Jack::IDC_STRESS), 7 * 3.925926, 1e-4);

        int item = 0;
        for (const double strength : {5.0, 7.5, 10.0, 12.5, 15.0, 19.5, 23.5, 25.0, 26.5}) {
            dialog.Choose(Jack::IDC_GRADE, item++);
            EXPECT_EQ(dialog.Number(Jack::IDC_STRENGTH), strength);
            EXPECT_DOUBLE_EQ(dialog.Number(Jack::IDC_LIMIT), 1.65 * strength);
        }
        // The last grade in the list has a limit of 1.65·26.5 = 43.725, so the same stress passes.
        // Choosing grades in between gave no message, as only this button judges.
        dialog.Click(Jack::IDC_CHECK);
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre("不满足千斤顶局部抗压", "满足千斤顶局部抗压"));

        for (const int id : {Jack::IDC_PLATE_WIDTH, Jack::IDC_THICKNESS}) {
            for (const char* text : {"0", "-300"}) ExpectRefusal(dialog, id, text, Jack::IDC_CHECK);
        }
    });
}

TEST_F(CheckDialogs, TheCurveStoresWhatItShowsAndOnlyOnOK) {
    const auto compute = [](DialogDriver& dialog) {
        // The third entry, counted from 0.
        dialog.Choose(Curve::IDC_STRUCTURE_CLASS, 2);
        dialog.Click(Curve::IDC_COMPUTE);
        EXPECT_NEAR(dialog.Number(Curve::IDC_SUPPORT_RESISTANCE), 311.49, 0.005);
        EXPECT_NEAR(dialog.Number(Curve::IDC_THICKNESS), 215.30, 0.005);
    };
    const std::map<int, std::string> defaults = Stored();
    Run(ID_CONSAND_REST, compute);
    // Confirming a dialog in which nothing was changed must not mark the document as modified.
    Confirm(ID_CONSAND_REST);
    EXPECT_EQ(Stored(), defaults);
    EXPECT_FALSE(Document().IsModified());

    Run(ID_CONSAND_REST, [&](DialogDriver& dialog) {
        compute(dialog);
        // Typed after computing, so that the results shown no longer belong to the inputs. OK
        // stores both as they stand.
        dialog.Type(Curve::IDC_FRICTION_ANGLE, "30");
        dialog.Type(Curve::IDC_THICKNESS, "250");
        dialog.Ok();
    });
    EXPECT_TRUE(Document().IsModified());
    Run(ID_CONSAND_REST, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Number(Curve::IDC_FRICTION_ANGLE), 30);
        // Opening does not compute: the resistance is still that of the former friction angle, and
        // the thickness is the one typed.
        EXPECT_NEAR(dialog.Number(Curve::IDC_SUPPORT_RESISTANCE), 311.49, 0.005);
        EXPECT_EQ(dialog.Number(Curve::IDC_THICKNESS), 250);
        // The safety factor of the third class, which no field shows, gives the first thickness again.
        dialog.Type(Curve::IDC_FRICTION_ANGLE, defaults.at(Curve::IDC_FRICTION_ANGLE));
        dialog.Click(Curve::IDC_COMPUTE);
        EXPECT_NEAR(dialog.Number(Curve::IDC_THICKNESS), 215.30, 0.005);
    });
}

TEST_F(CheckDialogs, TheCurveRefusesWhatHasNoFiniteResult) {
    const std::map<int, std::string> defaults = Stored();
    Run(ID_CONSAND_REST, [&](DialogDriver& dialog) {
        // These three are refused by OK already, while the zeros below are tried with the compute
        // button.
        ExpectRefusal(dialog, Curve::IDC_POISSON, "1.1", IDOK);
        ExpectRefusal(dialog, Curve::IDC_LOAD_SHARE, "-0.1", IDOK);
        ExpectRefusal(dialog, Curve::IDC_FRICTION_ANGLE, "91", IDOK);
        for (const int id :
             {Curve::IDC_PLASTIC_RADIUS, Curve::IDC_CONCRETE_STRENGTH, Curve::IDC_PLASTIC_FRICTION_ANGLE})
            ExpectRefusal(dialog, id, "0", Curve::IDC_COMPUTE);
        // By now the old texts are back in place, so OK goes through.
        dialog.Ok();
    });
    // The refused computations must not have left a result behind.
    EXPECT_EQ(Stored().at(Curve::IDC_THICKNESS), defaults.at(Curve::IDC_THICKNESS));
}

}  // namespace
