#pragma once

#include "module/model/loads/edge_load.h"

/// The grout behind the segments: a uniform pressure on the edges between the nodes that the user has picked, which
/// are the nodes to give to `ApplyToModel`.
class CLdGroutingPressure : public EdgeLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdGroutingPressure();

    /// The characteristic value, in MPa.
    double GetPressure() const { return m_pressure; }
    void SetPressure(double pressure) { m_pressure = pressure; }

    /// The nodes as last applied, along the ring. There are none after `Reset`, or once the section is gone.
    NodeList GetPickedNodes() const { return m_pickedNodes.GetObjects(); }

    LoadType GetLoadType() const override { return LoadType::kGrouting; }
    void SetSection(const CKWSection* section) override;
    void ComputeValues() override;
    void Reset(CKWDoc& doc) override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;
    void ResolveObjectIDs(const CKWDoc& doc) override;

private:
    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;

    double m_pressure = 0.3;
    ObjectList<CKWNode> m_pickedNodes = ObjectList<CKWNode>::Missing();
};
