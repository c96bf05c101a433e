#pragma once

#include "module/model/loads/edge_forces.h"
#include "module/model/loads/ring_load.h"

/// A load that is, wholly or for the most part, one list of edge forces. Each class stores the list at its own place
/// in its record.
class EdgeLoad : public RingLoad {
public:
    void RemoveFromModel() override;
    bool HasModelObjects() const override { return !m_forces.IsEmpty(); }
    std::vector<CKWBndFrc*> GetEdgeForces() const override { return m_forces.GetForces(); }
    void ResolveObjectIDs(const CKWDoc& doc) override;

protected:
    using RingLoad::RingLoad;

    EdgeForces m_forces;
};
