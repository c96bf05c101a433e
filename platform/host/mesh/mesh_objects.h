/*
 * Holds the two kinds of drawing object that make up a mesh: numbered nodes, and elements that
 * refer to their nodes by number. An element also carries its own outline points, so it is drawn
 * without looking up a node. Moving or renumbering a node therefore leaves the elements that name
 * it as they were, and the caller has to update both.
 */
#pragma once

#include "platform/host/drawing/drawing_object.h"

/// A node of the finite-element mesh.
class CKWNode : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    CKWNode() = default;
    CKWNode(int number, KWPoint position) : m_number(number), m_position(position) {}

    /// Nodes are numbered from 1.
    int GetNodeNum() const { return m_number; }
    void SetNodeNum(int number) { m_number = number; }
    KWPoint GetPosition() const { return m_position; }
    void SetPosition(KWPoint position) { m_position = position; }

    bool CanHasBoundary() const override { return true; }
    // The copy keeps the number of the original.
    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWNode>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kNode; }
    CString GetKindName() const override { return "节点"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    // 0 until a number is given.
    int m_number = 0;
    KWPoint m_position;
};

// Serialize names kLine and kQuadrangle as the ends of the valid range, so a shape added beyond
// them needs that call changed too.
enum class KWElementShape { kLine = 1, kTriangle = 2, kQuadrangle = 3 };

/// An element of the finite-element mesh.
class CKWElement : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    /// Elements are numbered from 1.
    int GetEleNum() const { return m_number; }
    void SetEleNum(int number) { m_number = number; }
    // Changes neither nodes nor points; the caller keeps the three in step.
    void SetShape(KWElementShape shape) { m_shape = shape; }
    /// The numbers of its nodes: the corners first, then any mid-side nodes.
    const std::vector<int>& GetNodes() const { return m_nodes; }
    void SetNodes(std::vector<int> numbers) { m_nodes = std::move(numbers); }
    /// The points of its outline, in order.
    const std::vector<KWPoint>& GetPoints() const { return m_points; }
    void SetPoints(std::vector<KWPoint> points) { m_points = std::move(points); }

    bool CanHasBoundary() const override { return true; }
    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWElement>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kElement; }
    CString GetKindName() const override { return "单元"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    int m_number = 0;
    KWElementShape m_shape = KWElementShape::kLine;
    std::vector<int> m_nodes;
    std::vector<KWPoint> m_points;
};
