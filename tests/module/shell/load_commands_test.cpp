/*
 * The commands that add, view and delete loads are run through the host with scripted dialogs, and
 * the results are read from the model. Dialogs show design values, which include the factor of the
 * work condition, while the model stores characteristic values without it; several tests therefore
 * choose a code in which the factors act. The rock pressure methods share one load and one set of
 * rock data, so what one dialog stores is found by the next. Messages are recorded and compared as
 * whole lists, so an unexpected one fails the test too.
 */
#include "module/model/loads/ground_spring.h"
#include "module/resources/strings.h"
#include "module/shell/dialogs/ground_spring_dialog.h"
#include "module/shell/dialogs/rock_pressure_dialogs.h"
#include "module/shell/dialogs/seismic_dialog.h"
#include "module/shell/dialogs/surrounding_rock_dialog.h"
#include "module/shell/dialogs/temperature_dialog.h"
#include "module/shell/dialogs/water_pressure_dialogs.h"
#include "platform/widgets/unattended_mode.h"
#include "tests/support/default_codes.h"
#include "tests/support/lining_host.h"

namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum LoadType;

using Coef = CDlgRockPressureCoef;
using Arch = CDlgRockPressureProtodyakonov;
using Terzaghi = CDlgRockPressureTerzaghi;
using Depth = CDlgRockPressureDepth;
using Seismic = CDlgSeismicLoad;
using Thermal = CDlgTemperatureLoad;

// For figures written with two or three decimals.
auto Near(double value) { return DoubleNear(value, 0.005); }

class LoadCommands : public LiningHost {
protected:
    void SetUp() override {
        LiningHost::SetUp();
        BuildMeshedRing(Document());
    }

    template <class Load>
    Load& Get(LoadType type) {
        Load* load = Model().GetLoad<Load>(type);
        // Throwing ends the test with a clear failure where a null pointer would bring down the
        // whole program.
        if (!load) throw std::logic_error("the model lacks the load");
        return *load;
    }

    CLdSRockPressure& RockPressure() { return Get<CLdSRockPressure>(kRockPressure); }
    CKWSurroundingRock& Rock() { return Model().GetSurroundingRock(); }

    /// Types into one field, and confirms.
    void Enter(int command, int id, const char* text) {
        Run(command, [&](DialogDriver& dialog) {
            dialog.Type(id, text);
            dialog.Ok();
        });
    }
};

TEST_F(LoadCommands, EachIsAddedAsItsDialogOpensAndCanBeViewedAndDeleted) {
    // A new condition does not include these two, unlike the other loads of the table.
    ChangeCondition(Document(), {{kSeismic, {true, 1}}, {kTemperature, {true, 1}}});
    const struct {
        int add, view, remove;
        LoadType type;
        const char* title;
    } cases[]{
        {ID_ROCK_PRESSURE_DIRECT, ID_VIEW_ROCK_PRESSURE, ID_DELETE_ROCK_PRESSURE, kRockDirect, "直接输入法"},
        {ID_ROCK_PRESSURE_COEF, ID_VIEW_ROCK_PRESSURE, ID_DELETE_ROCK_PRESSURE, kRockCoefficient, "系数法"},
        {ID_ROCK_PRESSURE_PROTODYAKONOV, ID_VIEW_ROCK_PRESSURE, ID_DELETE_ROCK_PRESSURE, kRockProtodyakonov, "普氏"},
        {ID_ROCK_PRESSURE_TERZAGHI, ID_VIEW_ROCK_PRESSURE, ID_DELETE_ROCK_PRESSURE, kRockTerzaghi, "泰沙基"},
        {ID_ROCK_PRESSURE_DEPTH, ID_VIEW_ROCK_PRESSURE, ID_DELETE_ROCK_PRESSURE, kRockDeepShallow, "深浅埋"},
        {ID_IN_WATER_PRESSURE, ID_VIEW_IN_WATER_PRESSURE, ID_DELETE_IN_WATER_PRESSURE, kInWater, "内水"},
        {ID_EX_WATER_PRESSURE, ID_VIEW_EX_WATER_PRESSURE, ID_DELETE_EX_WATER_PRESSURE, kExWater, "外水"},
        {ID_SEISMIC_LOAD, ID_VIEW_SEISMIC_LOAD, ID_DELETE_SEISMIC_LOAD, kSeismic, "地震"},
        {ID_TEMPERATURE_LOAD, ID_VIEW_TEMPERATURE_LOAD, ID_DELETE_TEMPERATURE_LOAD, kTemperature, "温度"},
        {ID_GROUND_SPRING, ID_VIEW_GROUND_SPRING, ID_DELETE_GROUND_SPRING, kGroundSpring, "地层弹簧"},
    };
    // Taken with the ring but without loads, so that objects left behind by a deleted load show
    // up.
    const std::size_t objects = Document().GetObjects().size();
    // The second round finds every dialog confirmed once, and must still compute for a new load.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title);
            Document().SetModifiedFlag(false);
            // The load exists while its dialog is open, and cancelling must remove it again
            // without marking the document as modified.
            Run(c.add, &DialogDriver::Cancel);
            EXPECT_EQ(Model().CountLoads(), 0);
            EXPECT_FALSE(Document().IsModified());

            Confirm(c.add);
            EXPECT_EQ(Get<CKWLoad>(c.type).GetLoadType(), c.type);
            // Direct input computes nothing, so confirming it untouched puts nothing into the
            // model.
            EXPECT_EQ(Get<CKWLoad>(c.type).HasModelObjects(), c.type != kRockDirect);
            EXPECT_TRUE(Document().IsModified());

            Run(c.view, [&](DialogDriver& dialog) { EXPECT_THAT(dialog.Title(), HasSubstr(c.title)); });
            Run(c.remove);
            EXPECT_EQ(Document().GetObjects().size(), objects);
        }
    }
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());
}

TEST_F(LoadCommands, UnattendedTheyBuildTheExample) {
    const UnattendedMode unattended(m_folder / "");
    // No scripts are given: in unattended mode the commands must finish by themselves.
    for (const int id : {ID_GROUND_SPRING, ID_ROCK_PRESSURE_COEF, ID_IN_WATER_PRESSURE, ID_EX_WATER_PRESSURE}) Run(id);
    const RockDesignPressures pressures = RockPressure().GetDesignPressures();
    // The vertical coefficient 0.25 times the unit weight 26 times the diameter 5.3 gives 34.45,
    // and 0.075 in its place gives 10.335.
    EXPECT_THAT(pressures.vertical, ElementsAre(Near(34.45), Near(34.45), 0, Near(34.45)));
    EXPECT_THAT(pressures.horizontal, Each(DoubleNear(10.335, 1e-9)));

    Run(ID_ANALYSE);
    // In this mode errors open no box, so they have to be asked for.
    EXPECT_FALSE(unattended.HasShownError());
    EXPECT_TRUE(Agrees(RangeOf(Document(), ForceComponent::kMoment), {-31.4, 36.2}));
}

TEST_F(LoadCommands, NeedASection) {
    Model().DeleteSection();
    // No script is given either: the command must stop at its message and open no dialog.
    Run(ID_SEISMIC_LOAD);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_NO_SECTION)));
}

TEST_F(LoadCommands, ARefusedValueKeepsTheDialogOpenAndTheModelAsItWas) {
    const struct {
        int command, field;
        const char *text, *message;
    } cases[]{
        {ID_EX_WATER_PRESSURE, CDlgExWaterPressure::IDC_DESIGN_REDUCTION, "1.5", "0 至 1"},
        {ID_SEISMIC_LOAD, Seismic::IDC_POISSON, "1", "应小于1"},
        {ID_SEISMIC_LOAD, Seismic::IDC_WATER_HEIGHT, "5300", "无压状况下"},
        {ID_TEMPERATURE_LOAD, Thermal::IDC_SPECIFIC_HEAT, "0", "应大于0"},
        {ID_SURROUNDING_ROCK, CDlgSurroundingRock::IDC_UNIT_WEIGHT, "0", "应大于0"},
        {ID_ROCK_PRESSURE_PROTODYAKONOV, Arch::IDC_FIRMNESS, "0", "应大于0"},
        {ID_ROCK_PRESSURE_PROTODYAKONOV, Arch::IDC_FRICTION_ANGLE, "91", "0 至 90"},
        {ID_ROCK_PRESSURE_PROTODYAKONOV, Arch::IDC_DEPTH, "10", "埋深太浅"},
        {ID_ROCK_PRESSURE_TERZAGHI, Terzaghi::IDC_FIRMNESS, "2.5", "整数"},
        {ID_ROCK_PRESSURE_DEPTH, Depth::IDC_FRICTION_ANGLE, "91", "0 至 90"},
        {ID_ROCK_PRESSURE_DEPTH, Depth::IDC_LATERAL_RATIO, "0.1", "Ⅰ～Ⅱ类围岩"},
        {ID_ROCK_PRESSURE_DEPTH, Depth::IDC_THETA_COEF, "1", "应取0.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The load must exist before the bytes are taken; otherwise adding it would itself be a
        // difference. The rock data are part of the model from the start.
        if (c.command != ID_SURROUNDING_ROCK) Confirm(c.command);
        const std::string before = BytesOf(Document());
        Run(c.command, [&](DialogDriver& dialog) {
            dialog.Type(c.field, c.text);
            dialog.Ok();
            // The focus is on the field to be corrected, which also shows that the dialog is still
            // open.
            EXPECT_TRUE(dialog.HasFocus(c.field));
        });
        EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr(c.message)));
        // Compared as a condition, because EXPECT_EQ would print both documents as bytes on a
        // failure.
        EXPECT_TRUE(BytesOf(Document()) == before);
    }
}

TEST_F(LoadCommands, NothingIsComputedThatIsNotFinite) {
    Run(ID_ROCK_PRESSURE_PROTODYAKONOV, [](DialogDriver& dialog) {
        // Positive, and so accepted as input, but dividing by it gives a result beyond the range
        // of a double.
        dialog.Type(Arch::IDC_FIRMNESS, "1e-307");
        dialog.Click(Arch::IDC_COMPUTE);
        // The former figure stays: 26 · 2.65 / 5 = 13.78.
        EXPECT_THAT(dialog.Number(Arch::IDC_VERTICAL), Near(13.78));
    });
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("有限")));

    // Set in the model directly, as the rock's own dialog refuses a unit weight of 0.
    Rock().SetBasicInfo({.unitWeight = 0});
    Confirm(ID_TEMPERATURE_LOAD);
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("围岩重度"), HasSubstr("围岩重度")));
    // A load whose pressure could not be computed does not stay, even after OK.
    EXPECT_EQ(Model().CountLoads(), 0);
}

TEST_F(LoadCommands, AWaterLoadTakesItsLevelFromTheWorkConditionAndKeepsIt) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    using Dialog = CDlgExWaterPressure;
    // An empty entry takes a load out of the condition, so only the check level of the external
    // water remains.
    ChangeCondition(Document(), {{kInWater, {}}, {kExWater, {}}, {kExWaterCheck, {true, 1.1}}});
    // With neither internal level included there is no load to add.
    Run(ID_IN_WATER_PRESSURE);
    EXPECT_EQ(Model().CountLoads(), 0);

    Run(ID_EX_WATER_PRESSURE, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Dialog::IDC_CHECK_HEAD), "4000");
        EXPECT_EQ(dialog.Text(Dialog::IDC_FACTOR), "1.1");
        EXPECT_FALSE(dialog.IsEnabled(Dialog::IDC_DESIGN_HEAD));
        dialog.Type(Dialog::IDC_CHECK_HEAD, "9000");
        dialog.Click(Dialog::IDC_CHECK_LEVEL);
        // The design level is not part of the condition. The click gives the message below, and
        // the check level stays chosen.
        dialog.Click(Dialog::IDC_DESIGN_LEVEL);
        EXPECT_TRUE(dialog.IsChecked(Dialog::IDC_CHECK_LEVEL));
        EXPECT_FALSE(dialog.IsChecked(Dialog::IDC_DESIGN_LEVEL));
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(),
                ElementsAre(HasSubstr("未指定设计条件下外水压力\n所以您不能选择更改设计条件下外水压力\n\n如果")));
    // Both levels use one load, found under the type of the design level. The dialog works in mm
    // and the load in m, so 9000 becomes 9.
    EXPECT_EQ(Get<CLdExWaterPressure>(kExWater).GetParameters(),
              (ExWaterPressureParam{.condition = WaterLevel::kCheck, .checkHead = 9}));
}

TEST_F(LoadCommands, OnlyWaterAboveTheCrownHasADynamicPressure) {
    using Dialog = CDlgInWaterPressure;
    Confirm(ID_IN_WATER_PRESSURE);
    Run(ID_IN_WATER_PRESSURE, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Dialog::IDC_DIAMETER), "5300");
        EXPECT_FALSE(dialog.IsEnabled(Dialog::IDC_DESIGN_DYNAMIC));
        // Typed first: the dynamic pressure is enabled only by a head that reaches above the ring,
        // here 5400 against a diameter of 5300.
        dialog.Type(Dialog::IDC_DESIGN_HEAD, "5400");
        dialog.Type(Dialog::IDC_DESIGN_DYNAMIC, "25");
        dialog.Ok();
    });
    EXPECT_EQ(Get<CKWLoad>(kInWater).GetEdgeForces().back()->GetFrcValue()[0], 25);
}

TEST_F(LoadCommands, TheSpringsTakeTensionOnlyOnTheWholeRing) {
    using Dialog = CDlgGroundSpringCoef;
    Run(ID_GROUND_SPRING, [](DialogDriver& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(Dialog::IDC_NORMAL_TENSION));
        dialog.Type(Dialog::IDC_NORMAL_COMPRESSION, "40000");
        // Clicked before the tension is typed, as the tension fields are disabled until then.
        dialog.Click(Dialog::IDC_FULL_RING);
        dialog.Type(Dialog::IDC_TANGENTIAL_TENSION, "900");
        dialog.Ok();
    });
    const GroundSpringParams& p = Model().m_groundSpring;
    EXPECT_EQ(p.IRAC, GroundSpringMode::kWholeRing);
    // The two values not typed keep their defaults, and four different numbers show that none went
    // to the wrong place.
    EXPECT_THAT((std::array{p.GKNPlus, p.GKTPlus, p.GKNMinus, p.GKTMinus}), ElementsAre(40000, 5000, 7500, 900));
    EXPECT_EQ(Get<CLdGroundSpring>(kGroundSpring).GetParameters().resistance, SideValues::Uniform(40000));
}

TEST_F(LoadCommands, TheRockTakesTheValuesOfItsClassAndReducesItsPressure) {
    using Dialog = CDlgSurroundingRock;
    Document().SetModifiedFlag(false);
    // Here OK marks the document as modified even when nothing was changed.
    Confirm(ID_SURROUNDING_ROCK);
    EXPECT_TRUE(Document().IsModified());

    Confirm(ID_ROCK_PRESSURE_COEF);
    Run(ID_SURROUNDING_ROCK, [](DialogDriver& dialog) {
        dialog.Type(Dialog::IDC_TOP, "0.5");
        dialog.Type(Dialog::IDC_LEFT, "0.8");
        // The fifth entry, counted from 0, is class 5. Choosing it fills in the unit weight and
        // Poisson's ratio.
        dialog.Choose(Dialog::IDC_ROCK_CLASS, 4);
        dialog.Ok();
    });
    EXPECT_EQ(Rock().GetBasicInfo(),
              (RockBasicInfo{.rockClass = 5, .unitWeight = 19, .poisson = 0.45, .reduction{0.5, 1, 1, 0.8}}));
    // The reduction acts on the pressure already stored. It is not computed again with the new
    // unit weight, which would give 0.25 · 19 · 5.3 = 25.175 before halving.
    EXPECT_THAT(RockPressure().GetSideForce(Side::kTop)->GetFrcValue()[1], Near(-34.45 / 2));
}

TEST_F(LoadCommands, TypedDesignValuesBecomeCharacteristicComponents) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    using Dialog = CDlgRockPressureDirect;
    ChangeCondition(Document(), {{kRockPressure, {true, 1.25}}});
    Run(ID_ROCK_PRESSURE_DIRECT, [](DialogDriver& dialog) {
        int value = 0;
        for (const int id :
             {Dialog::IDC_TOP_LEFT, Dialog::IDC_TOP_RIGHT, Dialog::IDC_BOTTOM_LEFT, Dialog::IDC_BOTTOM_RIGHT,
              Dialog::IDC_LEFT_UPPER, Dialog::IDC_LEFT_LOWER, Dialog::IDC_RIGHT_UPPER, Dialog::IDC_RIGHT_LOWER}) {
            // Types 10 to 80 in the order of the list, so that two exchanged fields would show.
            dialog.Type(id, std::to_string(value += 10));
        }
        dialog.Ok();
    });
    // Each typed value is divided by 1.25, so 10 becomes 8. The signs turn magnitudes into
    // components: the top presses down, the bottom up, the left side to the right and the right
    // side to the left.
    EXPECT_EQ(RockPressure().GetPressures(), (RockPressureParam{-8, -16, 24, 32, 40, 48, -56, -64}));
}

TEST_F(LoadCommands, AnotherMethodComputesItsOwnPressureAndStoresItsInputs) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    ChangeCondition(Document(), {{kRockPressure, {true, 1.2}}});
    // The arch method is confirmed once and then replaced, so the load holds the pressure of the
    // coefficients when its dialog opens again.
    for (const int id : {ID_ROCK_PRESSURE_PROTODYAKONOV, ID_ROCK_PRESSURE_COEF}) Confirm(id);
    Run(ID_ROCK_PRESSURE_PROTODYAKONOV, [](DialogDriver& dialog) {
        EXPECT_THAT(dialog.Number(Arch::IDC_VERTICAL), Near(1.2 * 13.78));
        // A factor above 1 is pointed out but still accepted.
        dialog.Type(Arch::IDC_REDUCTION, "2");
        dialog.Type(Arch::IDC_FIRMNESS, "12.5");
        dialog.Click(Arch::IDC_COMPUTE);
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(LoadString(IDS_ARCH_FACTOR_ABOVE_ONE)));
    // 26 · 2.65 / 12.5 = 5.512, doubled by the factor of 2. The 1.2 of the condition is shown in
    // the dialog but not stored.
    EXPECT_THAT(RockPressure().GetPressures().topRight, Near(-11.024));
    EXPECT_THAT(RockPressure().GetPressures().rightLower, Near(-25.534));

    Confirm(ID_ROCK_PRESSURE_TERZAGHI);  // which could not have been given that firmness
    EXPECT_EQ(RockPressure().GetLoadType(), kRockTerzaghi);

    Rock().SetBasicInfo({.unitWeight = 19});
    Run(ID_ROCK_PRESSURE_DEPTH, [](DialogDriver& dialog) {
        dialog.Type(Depth::IDC_DEPTH, "12");
        // The class brings its own lateral ratio and θ coefficient, which are stored below. The
        // factor of 2 from the arch method is still there, as this dialog leaves it alone.
        dialog.Choose(Depth::IDC_ROCK_CLASS, 4);
        dialog.Click(Depth::IDC_COMPUTE);
        dialog.Ok();
    });
    EXPECT_THAT(RockPressure().GetPressures().topLeft, Near(-178.85));
    EXPECT_EQ(Rock().GetBasicInfo().rockClass, 5);
    EXPECT_EQ(Rock().GetMethodParams(),
              (RockMethodParams{.depth = 12, .collapseReduction = 2, .lateralRatio = 0.4, .thetaCoef = 0.6}));
}

TEST_F(LoadCommands, ATypedIntensityStaysAndIsNotPassedOffAsComputed) {
    // Only the result is typed. The inputs stay as they were, so OK has no reason to ask about
    // computing again.
    Enter(ID_ROCK_PRESSURE_COEF, Coef::IDC_HORIZONTAL, "15");
    Run(ID_VIEW_ROCK_PRESSURE, [](DialogDriver& dialog) {
        // The note tells that the figure does not follow from the inputs, and computing clears it
        // below.
        EXPECT_THAT(dialog.Text(Coef::IDC_NOTE), HasSubstr("并非按当前参数"));
        dialog.Ok();
    });
    EXPECT_THAT(RockPressure().GetDesignPressures().horizontal, Each(15));
    EXPECT_THAT(m_messages.TakeTexts(), IsEmpty());

    Run(ID_VIEW_ROCK_PRESSURE, [](DialogDriver& dialog) {
        dialog.Click(Coef::IDC_COMPUTE);
        EXPECT_EQ(dialog.Text(Coef::IDC_NOTE), "");
    });
}

TEST_F(LoadCommands, ADialogComputesAsItOpensUntilItsFirstOk) {
    // A dialog remembers for its class whether it has been confirmed. A class of its own starts
    // afresh, whichever tests ran before in the same program.
    struct NeverConfirmed : Coef {
        using Coef::Coef;
    };
    const auto confirmWithStored = [this](double vertical) {
        // Stored with a minus sign because the top presses down; the result is turned back on
        // return.
        RockPressure().SetPressures({.topLeft = -vertical});
        const DialogScript script(&DialogDriver::Ok);
        NeverConfirmed(RockPressure(), Rock()).DoModal();
        return -RockPressure().GetPressures().topLeft;
    };
    Confirm(ID_ROCK_PRESSURE_COEF);
    // The first time the stored 50 is replaced as the dialog opens. After that OK the second
    // dialog leaves it alone.
    EXPECT_THAT(confirmWithStored(50), Near(34.45));
    EXPECT_EQ(confirmWithStored(50), 50);
}

TEST_F(LoadCommands, OkOffersToComputeWhatTheInputsHaveLeftBehind) {
    Enter(ID_ROCK_PRESSURE_COEF, Coef::IDC_VERTICAL_COEF, "0.5");
    // The question was answered with yes: 0.5 · 26 · 5.3 = 68.9.
    EXPECT_THAT(RockPressure().GetPressures().topLeft, Near(-68.9));

    // Too shallow to be computed as it opens, so it still shows the other method's values.
    Rock().SetDepthAndSurcharge(5, 20);
    Enter(ID_ROCK_PRESSURE_PROTODYAKONOV, Arch::IDC_DEPTH, "30");
    EXPECT_THAT(RockPressure().GetPressures().topLeft, Near(-13.78));

    m_messages.Decline();
    // Declined this time, so the pressure stays that of firmness 5, although firmness 8 would give
    // 26 · 2.65 / 8 = 8.61.
    Enter(ID_VIEW_ROCK_PRESSURE, Arch::IDC_FIRMNESS, "8");
    EXPECT_THAT(RockPressure().GetPressures().topLeft, Near(-13.78));
    const auto question = HasSubstr("是否重新计算");
    // The complaint about the depth comes from opening the arch dialog, between the questions of
    // the first and second OK.
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(question, HasSubstr("埋深太浅"), question, question));
}

TEST_F(LoadCommands, TheEarthquakeGoesByTheSiteAndTheFlow) {
    const DefaultCodes codes;
    DefaultCodes::SelectDL();  // whose partial factors act
    ChangeCondition(Document(), {{kSeismic, {true, 1.5}}});
    Run(ID_SEISMIC_LOAD, [](DialogDriver& dialog) {
        EXPECT_THAT(dialog.Number(Seismic::IDC_SURGE_PRESSURE), Near(1.5 * 4.684));
        EXPECT_THAT(dialog.Number(Seismic::IDC_ROCK_PRESSURE), Near(1.5 * 4.138));
        dialog.Choose(Seismic::IDC_SITE_CLASS, 2);
        dialog.Click(Seismic::IDC_PRESSURISED);
        // Full height is typed while the flow is under pressure; the clicks that follow switch the
        // flow away and back before computing.
        dialog.Type(Seismic::IDC_WATER_HEIGHT, "5300");
        dialog.Click(Seismic::IDC_FREE_SURFACE);
        dialog.Click(Seismic::IDC_PRESSURISED);
        dialog.Click(Seismic::IDC_COMPUTE);
        dialog.Ok();
    });
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("有压状况下")));
    const SeismicLoadParam& param = Get<CLdSeismicLoad>(kSeismic).GetParameters();
    EXPECT_THAT(param.additionalRockPressure, Near(11.035));  // 26 · 10 · 0.4 / 2π, times 0.4 / 0.6
    EXPECT_EQ(param.flowState, FlowState::kPressurized);
    // The site class chosen in the dialog must not change the class of the rock.
    EXPECT_EQ(Rock().GetBasicInfo(), RockBasicInfo{});
}

TEST_F(LoadCommands, RockWithoutAClassOfSiteIsNotSilentlySparedTheEarthquake) {
    // This rock class matches no class of site, so the field opens blank and the dialog cannot
    // compute a load.
    Rock().SetBasicInfo({.rockClass = 5});
    // Refuses the offer to go on with a load of zero, which must lead back to the blank field.
    m_messages.Decline();
    Run(ID_SEISMIC_LOAD, [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(Seismic::IDC_SITE_CLASS), "");
        dialog.Ok();
        EXPECT_TRUE(dialog.HasFocus(Seismic::IDC_SITE_CLASS));
    });
    EXPECT_THAT(m_messages.TakeTexts(), ElementsAre(HasSubstr("地震荷载为零")));
}

TEST_F(LoadCommands, TheThermalPressureTakesEveryInput) {
    // The load is not included, so its 1.5 does not count and the dialog shows a factor of 1.
    ChangeCondition(Document(), {{kTemperature, {false, 1.5}}});
    Run(ID_TEMPERATURE_LOAD, [](DialogDriver& dialog) {
        const std::pair<int, const char*> inputs[]{
            {Thermal::IDC_ROCK_DIFFERENCE, "10"},   {Thermal::IDC_LINING_DIFFERENCE, "15"},
            {Thermal::IDC_DURATION, "2000"},        {Thermal::IDC_CONDUCTIVITY, "2.5"},
            {Thermal::IDC_SPECIFIC_HEAT, "800"},    {Thermal::IDC_EXPANSION, "1e-5"},
            {Thermal::IDC_CONCRETE_MODULUS, "3e7"}, {Thermal::IDC_CONCRETE_POISSON, "0.2"},
            {Thermal::IDC_ROCK_MODULUS, "5e6"},
        };
        // All nine inputs are typed before computing, so the result below depends on every field
        // reaching the formula.
        for (const auto& [id, text] : inputs) dialog.Type(id, text);
        dialog.Click(Thermal::IDC_COMPUTE);
        EXPECT_EQ(dialog.Text(Thermal::IDC_FACTOR), "1");
        dialog.Ok();
    });
    EXPECT_THAT(Get<CLdTempertureLoad>(kTemperature).GetParameters().tempStress, Near(174.498));
    // The rock modulus typed here belongs to the load and leaves the rock's own data unchanged.
    EXPECT_EQ(Rock().GetBasicInfo(), RockBasicInfo{});
}

}  // namespace
