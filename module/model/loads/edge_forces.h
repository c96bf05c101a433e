#pragma once

#include <functional>

#include "module/model/node_order.h"
#include "module/model/object_list.h"
#include "platform/host/mesh/boundary.h"

class CKWDoc;

/// A pressure at the two ends of an element edge, in kPa; positive pushes the ring outwards.
struct EdgePressure {
    double first = 0;
    double second = 0;
};

/// A load, or one part of it, as one distributed force on each of a set of element edges.
class EdgeForces {
public:
    /// The pressure on the edge between two points.
    using Rule = std::function<EdgePressure(KWPoint first, KWPoint second)>;

    std::vector<CKWBndFrc*> GetForces() const { return m_forces.GetObjects(); }
    bool IsEmpty() const { return m_forces.IsEmpty(); }

    /// Creates a force, still without name and values, on every edge between two of `nodes`.
    void Create(CKWDoc& doc, NodeSpan nodes, COLORREF color, KWCoordOption axes = KWCoordOption::kLocal);
    void Remove() { m_forces.DeleteObjects(); }

    /// Names the forces `name` and a number from 1.
    void Name(const CString& name);
    /// Names them `name` and a number that goes on from `nextNumber`.
    void Name(const CString& name, int& nextNumber) { m_forces.Name(name, nextNumber); }
    /// Whether the first force, if there is one, has `name` in its own.
    bool IsNamedAfter(const CString& name) const;

    void SetPressures(const Rule& rule);
    /// Gives both ends of every edge this value, in the forces' own axes.
    void SetUniform(const KWBndValue& value);

    void Serialize(CArchive& ar) { m_forces.Serialize(ar); }
    /// Throws an archive error when an identifier names anything but a force along an edge.
    void Resolve(const CKWDrawList& list);

private:
    ObjectList<CKWBndFrc> m_forces;
};
