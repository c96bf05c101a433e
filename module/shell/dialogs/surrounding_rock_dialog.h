#pragma once

#include "module/model/surrounding_rock.h"
#include "platform/widgets/dialog.h"

/// The class of the rock, its weight, and by how much its pressure is reduced on each side.
class CDlgSurroundingRock : public CDialog {
public:
    enum : int {
        IDC_ROCK_CLASS = 13080,
        IDC_UNIT_WEIGHT,
        IDC_POISSON,
        IDC_TOP = 13087,
        IDC_LEFT,
        IDC_BOTTOM,
        IDC_RIGHT,
    };

    explicit CDlgSurroundingRock(const RockBasicInfo& info, QWidget* parent = nullptr)
        : CDialog("围岩基本信息", parent), m_info(info) {}

    RockBasicInfo m_info;

private:
    Fields DeclareFields() override;
    void OnOK() override;

    void OnRockClassChanged();
};

/// The choice among the five classes of rock.
Field RockClassCombo(int id, int& rockClass);
