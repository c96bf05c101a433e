#pragma once

#include "platform/widgets/dialog.h"

/// Asks how finely the ring is to be divided.
class CDlgMeshControl : public CDialog {
public:
    enum : int { IDC_DIVISION_COUNT = 13364 };

    CDlgMeshControl() : CDialog("网格控制参数设置") {}

    int m_divisionCount = 5;  ///< elements between two bolts

private:
    Fields DeclareFields() override {
        return {Integer(IDC_DIVISION_COUNT, "螺栓间剖分单元数量:", "个", m_divisionCount).Range(1, 99999)};
    }
};
