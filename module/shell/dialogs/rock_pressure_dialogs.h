// The five ways to arrive at the rock pressure.
#pragma once

#include "module/model/loads/rock_pressure_methods.h"
#include "module/shell/dialogs/computed_load_dialog.h"

/// Works on copies of the rock's data and the load's intensities. On OK the rock takes the inputs of the method, and
/// the load the intensities.
class RockPressureDialog : public ComputedLoadDialog {
protected:
    // Protected, so that a dialog exists only for a method that derives from this class. Both
    // `load` and `rock` are kept by reference and must outlive the dialog.
    RockPressureDialog(std::string title, LoadType method, CLdSRockPressure& load, CKWSurroundingRock& rock,
                       QWidget* parent);

    // Converts the computed intensities to the record form of the load. A method whose result is
    // not simply m_intensities overrides it, as direct input does to return the values typed.
    virtual RockPressureParam GetPressures() const { return ToPressureRecord(m_intensities); }

    Field FrictionAngle(int id, std::string label);
    /// The inputs above the results, beside a sketch.
    static Fields Arrange(Fields inputs, Fields results, Field sketch);

    // Lets a method read the rock itself while the reference that can change it stays private.
    // Edits belong in the copies below.
    const CKWSurroundingRock& GetRock() const { return m_rock; }

    // The working copies. The Compute of a calculating method reads m_info and m_params and
    // replaces m_intensities as a whole, so nothing of an earlier result is left in it.
    RockBasicInfo m_info;
    RockMethodParams m_params;
    RockIntensities m_intensities;

private:
    // Final, so that a method can change what is stored only through these copies and
    // GetPressures, not how it is stored.
    void Store() final;

    CLdSRockPressure& m_load;
    CKWSurroundingRock& m_rock;
};

/// Takes the eight intensities as the user types them.
class CDlgRockPressureDirect : public RockPressureDialog {
public:
    static constexpr LoadType kMethod = LoadType::kRockDirect;
    // An id without a number is one more than the id before it: IDC_LEFT_UPPER is 13127 and
    // IDC_BOTTOM_RIGHT 13133. An entry put in between would shift those after it.
    enum : int {
        IDC_TOP_LEFT = 13126,
        IDC_LEFT_UPPER,
        IDC_RIGHT_UPPER,
        IDC_BOTTOM_LEFT,
        IDC_TOP_RIGHT,
        IDC_LEFT_LOWER,
        IDC_RIGHT_LOWER,
        IDC_BOTTOM_RIGHT,
        IDC_FACTOR = 13607,
    };

    // The typed pressures start from those the load already has, so opening the dialog again shows
    // them for editing.
    CDlgRockPressureDirect(CLdSRockPressure& load, CKWSurroundingRock& rock, QWidget* parent = nullptr)
        : RockPressureDialog("直接输入法计算围岩压力", kMethod, load, rock, parent), m_pressures(load.GetPressures()) {}

private:
    Fields DeclareFields() override;
    // Nothing to derive: the typed record is itself the result, and m_intensities stays out of it.
    void Compute() override {}
    RockPressureParam GetPressures() const override { return m_pressures; }

    RockPressureParam m_pressures;
};

// Gets the intensities by coefficients, and has its own GetPressures in place of the plain
// conversion of m_intensities.
class CDlgRockPressureCoef : public RockPressureDialog {
public:
    static constexpr LoadType kMethod = LoadType::kRockCoefficient;
    enum : int {
        IDC_COMPUTE = 13065,
        IDC_HORIZONTAL = 13073,
        IDC_VERTICAL,
        IDC_VERTICAL_COEF = 13093,
        IDC_HORIZONTAL_COEF,
        IDC_FACTOR = 13348,
    };

    CDlgRockPressureCoef(CLdSRockPressure& load, CKWSurroundingRock& rock, QWidget* parent = nullptr)
        : RockPressureDialog("系数法计算围岩压力", kMethod, load, rock, parent) {}

private:
    Fields DeclareFields() override;
    void Compute() override { m_intensities = CoefficientPressure(m_info, m_params, m_diameter); }
    RockPressureParam GetPressures() const override;
};

class CDlgRockPressureProtodyakonov : public RockPressureDialog {
public:
    static constexpr LoadType kMethod = LoadType::kRockProtodyakonov;
    // Ids are unique only within one dialog: IDC_REDUCTION is 13135 here, the number that
    // IDC_FRICTION_ANGLE has in the Terzaghi dialog. Always qualify them with the right class.
    enum : int {
        IDC_FIRMNESS = 13095,
        IDC_VERTICAL,
        IDC_UPPER,
        IDC_LOWER,
        IDC_COMPUTE = 13121,
        IDC_FRICTION_ANGLE = 13134,
        IDC_REDUCTION,
        IDC_DEPTH = 13322,
        IDC_DIAMETER,
        IDC_TWO_DIAMETERS,
        IDC_FACTOR = 13350,
    };

    CDlgRockPressureProtodyakonov(CLdSRockPressure& load, CKWSurroundingRock& rock, QWidget* parent = nullptr)
        : RockPressureDialog("普氏法计算围岩压力", kMethod, load, rock, parent) {}

private:
    Fields DeclareFields() override;
    bool CheckInputs() override;
    void Compute() override { m_intensities = ProtodyakonovPressure(m_info, m_params, m_diameter); }

    void OnKillFocusReduction();
};

class CDlgRockPressureTerzaghi : public RockPressureDialog {
public:
    static constexpr LoadType kMethod = LoadType::kRockTerzaghi;
    enum : int {
        IDC_STRESS_RATIO = 13077,
        IDC_DEPTH = 13079,
        IDC_COMPUTE = 13122,
        IDC_VERTICAL,
        IDC_UPPER,
        IDC_LOWER,
        IDC_FRICTION_ANGLE = 13135,
        IDC_FIRMNESS = 13266,
        IDC_SURCHARGE = 13321,
        IDC_FACTOR = 13349,
    };

    CDlgRockPressureTerzaghi(CLdSRockPressure& load, CKWSurroundingRock& rock, QWidget* parent = nullptr)
        : RockPressureDialog("泰沙基法计算围岩压力", kMethod, load, rock, parent) {}

private:
    Fields DeclareFields() override;
    bool CheckInputs() override;
    void Compute() override { m_intensities = TerzaghiPressure(m_info, m_params, m_diameter); }
};

class CDlgRockPressureDepth : public RockPressureDialog {
public:
    static constexpr LoadType kMethod = LoadType::kRockDeepShallow;
    // The numbering breaks off after IDC_UPPER, which is 13120, so IDC_LOWER needs its own number
    // and must not be taken for the next one.
    enum : int {
        IDC_COMPUTE = 13063,
        IDC_LATERAL_RATIO = 13075,
        IDC_THETA_COEF,
        IDC_FRICTION_ANGLE = 13078,
        IDC_DEPTH = 13100,
        IDC_VERTICAL = 13119,
        IDC_UPPER,
        IDC_ROCK_CLASS = 13136,
        IDC_LOWER = 13267,
        IDC_FACTOR = 13605,
        IDC_SURCHARGE = 13624,
    };

    CDlgRockPressureDepth(CLdSRockPressure& load, CKWSurroundingRock& rock, QWidget* parent = nullptr)
        : RockPressureDialog("深浅埋隧洞法计算围岩压力", kMethod, load, rock, parent) {}

private:
    Fields DeclareFields() override;
    bool CheckInputs() override;
    void Compute() override { m_intensities = DeepShallowPressure(m_info, m_params, m_diameter); }

    void OnRockClassChanged();
};
