#pragma once

#include <array>

#include "module/model/loads/ring_load.h"
#include "module/model/surrounding_rock.h"

/// The elastic resistance of the rock, shown as springs on the four quarters of the ring.
class CLdGroundSpring : public RingLoad {
public:
    DECLARE_RUNTIME_CLASS

    CLdGroundSpring();

    /// Only the four resistance coefficients are used. The rest is carried, and the firmness is not stored in files.
    const RockBasicInfo& GetParameters() const { return m_rockInfo; }
    void SetParameters(const RockBasicInfo& info) { m_rockInfo = info; }

    LoadType GetLoadType() const override { return LoadType::kGroundSpring; }
    void ComputeValues() override;
    void RemoveFromModel() override;
    bool HasModelObjects() const override;
    void WriteReport(ReportPen& pen) const override;
    void Serialize(CArchive& ar) override;
    void ResolveObjectIDs(const CKWDoc& doc) override;

private:
    /// The groups of springs, in the order of the record.
    enum Group { kTop, kBottom, kBottomNodes, kLeft, kRight, kGroupCount };

    void CreateModelObjects(CKWDoc& doc, NodeSpan nodes) override;
    void CreateGroup(Group group, CKWDoc& doc, NodeSpan nodes);
    void NameSpringGroup(Group group);

    RockBasicInfo m_rockInfo;
    std::array<ObjectList<CKWBndSpr>, kGroupCount> m_springs;
};
