#pragma once

#include "module/model/loads/edge_load.h"

/// The lining's own weight, as a file may hold it; no command creates one. Unlike all other edge forces, its forces are
/// in the drawing's axes. The analysis takes the weight from the lining's material, and not from them.
class CLdLiningDeadLoad : public EdgeLoad {
public:
    DECLARE_RUNTIME_CLASS

    /// `unitWeight`, in kN/m³, is only reported; `designValue`, in kPa, is applied.
    explicit CLdLiningDeadLoad(double unitWeight = 26, double designValue = 0);

    LoadType GetLoadType() const override { return LoadType::kDeadLoad; }
    void ComputeValues() override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;

    double m_unitWeight;
    double m_designValue;
};
