/*
 * Drives the control parameter sheet and the material sheet through a scripted dialog driver and
 * checks what reaches the document. Each test opens a sheet by its command, switches pages, types
 * and clicks as a user would, closes it, and then compares the model, the modified flag or the
 * saved bytes. Most of the checks concern dependencies between controls: a choice on one page can
 * disable, reset or recompute fields there or on another page. Expectations on controls run inside
 * the callback while the sheet is open, those on the model after it has closed.
 */
#include "module/shell/dialogs/control_param_sheet.h"
#include "module/shell/dialogs/material_sheet.h"
#include "tests/support/default_codes.h"
#include "tests/support/lining_host.h"

namespace {

using ModelPage = CControlCalModelPP;
using AssemblyPage = CControlAssemblePP;
using IterationPage = CControlIterParamPP;
using SegmentPage = CMatSegmentPP2;
using JointPage = CMatJointPP;

class ParameterSheets : public LiningHost {};

TEST_F(ParameterSheets, LookingThroughThePagesOrCancellingChangesNothing) {
    const std::string before = BytesOf(Document());
    for (const auto& sheetAndField : {std::pair<int, int>{ID_CONTROL_PARAMS, IterationPage::IDC_LOAD_STEPS},
                                      {ID_EDIT_MATERIALS, CMatLinkBoltPP::IDC_KNQ}}) {
        const int field = sheetAndField.second;
        // Cleared on each pass so that the check after Cancel sees only what this sheet did.
        Document().SetModifiedFlag(false);
        Run(sheetAndField.first, [&](DialogDriver& sheet) {
            sheet.SelectPage(2);
            sheet.Type(field, "x");
            // The unreadable "x" must hold the user on page 2: one message appears and the focus
            // returns to the field.
            sheet.SelectPage(1);
            EXPECT_EQ(m_messages.Take().size(), 1);
            EXPECT_TRUE(sheet.HasFocus(field));
            // A valid number lets the page change go through, so Cancel then has an acceptable
            // edit to discard.
            sheet.Type(field, "7");
            sheet.SelectPage(1);
            sheet.Cancel();
        });
        EXPECT_FALSE(Document().IsModified());

        // Confirming after a visit to all three pages must give back identical bytes, so showing a
        // value and reading it again may not round it.
        Run(sheetAndField.first, [](DialogDriver& sheet) {
            for (const int page : {1, 2, 0}) sheet.SelectPage(page);
            sheet.Ok();
        });
        EXPECT_EQ(BytesOf(Document()), before);
    }
}

TEST_F(ParameterSheets, ControlParametersReachTheModel) {
    Run(ID_CONTROL_PARAMS, [](DialogDriver& sheet) {
        EXPECT_TRUE(sheet.IsChecked(ModelPage::IDC_STRAIGHT_SPRING));
        EXPECT_FALSE(sheet.IsEnabled(ModelPage::IDC_ATA));
        sheet.Click(ModelPage::IDC_CURVED_HOMOGENEOUS);
        sheet.Type(ModelPage::IDC_ATA, "0.7");
        sheet.Type(ModelPage::IDC_ZATA, "0.2");
        // Choosing another model disables the fields but must not lose their numbers: 0.7 and 0.2
        // are still expected in the model after OK.
        sheet.Click(ModelPage::IDC_STRAIGHT_JOINT);
        EXPECT_FALSE(sheet.IsEnabled(ModelPage::IDC_ZATA));

        sheet.SelectPage(1);
        sheet.Click(AssemblyPage::IDC_STAGGERED_ABA);
        sheet.Type(AssemblyPage::IDC_TURNED_BOLTS, "2");
        // Aligned rings have no turned bolts, so the 2 just typed falls to 0 and the field is
        // locked until a staggered assembly is chosen again.
        sheet.Click(AssemblyPage::IDC_ALIGNED);
        EXPECT_EQ(sheet.Text(AssemblyPage::IDC_TURNED_BOLTS), "0");
        EXPECT_FALSE(sheet.IsEnabled(AssemblyPage::IDC_TURNED_BOLTS));
        sheet.Click(AssemblyPage::IDC_STAGGERED_ABC);
        sheet.Type(AssemblyPage::IDC_TURNED_BOLTS, "3");

        sheet.SelectPage(2);
        sheet.Type(IterationPage::IDC_LOAD_STEPS, "10");
        sheet.Type(IterationPage::IDC_OUTPUT_INTERVAL, "5");
        sheet.Click(IterationPage::IDC_ITERATION);
        sheet.Ok();
    });
    const ControlParams& p = Model().m_controlParams;
    EXPECT_EQ(std::tuple(p.IMODL, p.Ata, p.Zata), std::tuple(CalculationModel::kStraightJoint, 0.7, 0.2));
    EXPECT_EQ(std::tuple(p.IRIN, p.DALF), std::tuple(RingAssembly::kStaggeredABC, 3.0));
    EXPECT_EQ(std::tuple(p.NSTE, p.IOUT, p.ITER), std::tuple(10, 5, true));
    EXPECT_TRUE(Document().IsModified());
}

TEST_F(ParameterSheets, AHomogeneousRingIsNeverStaggered) {
    // The second pass never selects the assembly page, so the reset to aligned must not depend on
    // that page being visited.
    for (const bool seesAssembly : {true, false}) {
        Model().m_controlParams = {.IRIN = RingAssembly::kStaggeredABA, .DALF = 1};
        Run(ID_CONTROL_PARAMS, [&](DialogDriver& sheet) {
            sheet.Click(ModelPage::IDC_STRAIGHT_HOMOGENEOUS);
            if (seesAssembly) {
                sheet.SelectPage(1);
                EXPECT_TRUE(sheet.IsChecked(AssemblyPage::IDC_ALIGNED));
                EXPECT_FALSE(sheet.IsEnabled(AssemblyPage::IDC_STAGGERED_ABA));
            }
            sheet.Ok();
        });
        EXPECT_EQ(Model().m_controlParams.IRIN, RingAssembly::kAligned);
        EXPECT_EQ(Model().m_controlParams.DALF, 0);
    }
}

TEST_F(ParameterSheets, TheFirstMaterialTakesTheSectionOfTheWholeWidth) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    ChangeCondition(Document(), {{LoadType::kDeadLoad, {true, 1.1}}});
    // A second material shows that the sheet rewrites only the first one; its area must still be
    // 0.3 at the end.
    Model().m_segmentJoint.materials.emplace_back();
    Document().SetModifiedFlag(false);
    Run(ID_LINING_DEAD_LOAD, [&](DialogDriver& sheet) {
        EXPECT_EQ(sheet.Text(SegmentPage::IDC_DEAD_LOAD_FACTOR), "1.1");
        // Inertia is width · thickness³ / 12; with width 1 and thickness 0.3 that is 0.027 / 12 =
        // 0.00225.
        EXPECT_EQ(sheet.Text(SegmentPage::IDC_INERTIA), "0.00225");
        // The empty text stands for the moment between deleting the old number and typing the new
        // one, which must raise no message.
        for (const char* keystroke : {"", "0.35"}) sheet.Type(SegmentPage::IDC_THICKNESS, keystroke);
        EXPECT_EQ(sheet.Text(SegmentPage::IDC_AREA), "0.35000");
        EXPECT_EQ(sheet.Text(SegmentPage::IDC_INERTIA), "0.00357");
        sheet.Type(SegmentPage::IDC_WIDTH, "1.2");
        sheet.Type(SegmentPage::IDC_MODULUS, "3.45e7");
        sheet.Type(SegmentPage::IDC_UNIT_WEIGHT, "24.5");
        sheet.Ok();
    });
    const SegmentJointParams& p = Model().m_segmentJoint;
    // THICK receives the width of 1.2 and h the thickness of 0.35.
    EXPECT_EQ(std::tuple(p.THICK, p.h, p.unitWeight, p.materials[0].GetE()), std::tuple(1.2, 0.35, 24.5, 3.45e7));
    EXPECT_DOUBLE_EQ(p.materials[0].GetA(), 0.42);
    // 1.2 · 0.35³ / 12 = 0.0042875, the full value rather than the five decimals displayed.
    EXPECT_DOUBLE_EQ(p.materials[0].GetI(), 0.0042875);
    EXPECT_EQ(p.materials.at(1).GetA(), 0.3);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_THAT(m_messages.TakeTexts(), testing::IsEmpty());
}

TEST_F(ParameterSheets, EachJointLawOpensItsFieldsAndAllValuesAreKept) {
    struct JointField {
        int id;
        double SegmentJointParams::*member;
        // A field is open under this law and under those that compare greater, so the test relies
        // on the order of the enumerators.
        JointLaw firstLaw;
    };
    using P = SegmentJointParams;
    using enum JointLaw;
    const JointField fields[] = {
        {13247, &P::Kn0Plus, kLinear},     {13249, &P::Kn0Minus, kLinear},   {13250, &P::Um, kNonlinear},
        {13251, &P::Kq1, kLinear},         {13614, &P::Kq2, kBilinear},      {13615, &P::Vm, kBilinear},
        {13231, &P::Kst1Plus, kLinear},    {13232, &P::Kst1Minus, kLinear},  {13233, &P::Kst2Plus, kBilinear},
        {13234, &P::Kst2Minus, kBilinear}, {13616, &P::SitaPlus, kBilinear}, {13617, &P::SitaMinus, kBilinear},
        {13237, &P::Ecc0, kLinear},
    };
    Run(ID_EDIT_MATERIALS, [&](DialogDriver& sheet) {
        const auto expectFieldsOf = [&](JointLaw law) {
            for (const JointField& field : fields) {
                EXPECT_EQ(sheet.IsEnabled(field.id), law >= field.firstLaw) << field.id;
            }
        };
        sheet.SelectPage(1);
        expectFieldsOf(kLinear);
        sheet.Click(JointPage::IDC_NONLINEAR);
        // Each field gets its own id as its value, so two fields bound to each other's members
        // would show up. The law changes afterwards, and the numbers must survive that.
        for (const JointField& field : fields) sheet.Type(field.id, std::to_string(field.id));
        sheet.Click(JointPage::IDC_BILINEAR);
        expectFieldsOf(kBilinear);

        sheet.SelectPage(2);
        sheet.Type(CMatLinkBoltPP::IDC_KNQ, "1");
        sheet.Type(CMatLinkBoltPP::IDC_KSQ, "2");
        sheet.Ok();
    });
    const P& p = Model().m_segmentJoint;
    for (const JointField& field : fields) EXPECT_EQ(p.*field.member, field.id);
    EXPECT_EQ(std::tuple(p.ILIN, p.Knq, p.Ksq), std::tuple(kBilinear, 1.0, 2.0));
}

}  // namespace
