#pragma once

#include <array>

#include "platform/host/drawing/object_ref.h"

/// The three components of a force, a spring or a prescribed displacement: two in the plane and one of rotation.
using KWBndValue = std::array<double, 3>;

/// Whether a force or spring acts at one node, or along the edge from its node to that of its partner.
enum class KWBndType { kConcentrated = 1, kDistributed = 2 };

/// The axes of the first two components of a distributed force or spring.
enum class KWCoordOption {
    /// Normal and tangential. With the edge running from an object to its partner, the normal points to the right
    /// (out of a ring numbered anticlockwise) and the tangent backwards.
    kLocal = 0,
    kGlobal = 1,     ///< x and y, per length of the edge
    kProjected = 2,  ///< x and y, per length of the edge's projection
};

enum class KWSpringDirection { kBoth = 0, kCompressionOnly = 1 };

/// A value in words, its components named after their axes.
CString FormatComponents(const KWBndValue& value, KWCoordOption axes);

/// A boundary condition at a node of the mesh.
class CKWBnd : public CKWDrwGeneral {
public:
    DECLARE_RUNTIME_CLASS

    int GetNodeNum() const { return m_nodeNumber; }
    void SetNodeNum(int number) { m_nodeNumber = number; }
    KWPoint GetPosition() const { return m_position; }
    void SetPosition(KWPoint position) { m_position = position; }

    /// A drawing object that serves this one, such as the line on which its arrows stand. It goes with the mesh.
    CKWDrwGeneral* GetObject() const { return m_object.Get(); }
    void SetObject(CKWDrwGeneral* object) { m_object = object; }

    /// Whether it acts at its node. One that does stands where the node stands; a side force acts on a whole side.
    virtual bool StandsAtNode() const { return true; }

    void Serialize(CArchive& ar) override;
    /// Also refuses one that stands at a node, and names node 0 or lies away from the node that it names.
    void ResolveObjectIDs(const CKWDrawList& list) override;

protected:
    void RequireAtNode(const CKWDrawList& list) const;

private:
    int m_nodeNumber = 0;
    KWPoint m_position;
    CKWObjectRef<CKWDrwGeneral> m_object;
};

/// What forces and springs have in common: values at a node that, when distributed, vary linearly to those of a
/// partner at the edge's other end. The partner is owned by this object and is in no drawing list.
class CKWBndSpread : public CKWBnd {
public:
    DECLARE_RUNTIME_CLASS

    KWCoordOption GetCoordOption() const { return m_coordOption; }
    void SetCoordOption(KWCoordOption option) { m_coordOption = option; }
    /// The distance between the symbols along an edge, in quarters of a drawing unit.
    void SetSpacing(double spacing) { m_spacing = spacing; }

    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;
    /// The partner stands at its node when this one does.
    void ResolveObjectIDs(const CKWDrawList& list) override;

protected:
    CKWBndSpread() = default;
    CKWBndSpread(const CKWBndSpread& other);

    /// Into how many parts an edge of this length is divided, so that each takes one symbol.
    int CountSymbols(double length, const tagKWSIZEINFO& size) const;

    KWBndType m_type = KWBndType::kConcentrated;
    KWBndValue m_value{};
    std::unique_ptr<CKWBndSpread> m_next;

private:
    KWCoordOption m_coordOption = KWCoordOption::kLocal;
    double m_spacing = 1;
};

/// A force: concentrated (Fx, Fy, M), or distributed along an edge in the axes of its coordinate option.
class CKWBndFrc : public CKWBndSpread {
public:
    DECLARE_RUNTIME_CLASS

    KWBndType GetFrcType() const { return m_type; }
    void SetFrcType(KWBndType type) { m_type = type; }
    const KWBndValue& GetFrcValue() const { return m_value; }
    void SetFrcValue(const KWBndValue& value) { m_value = value; }
    /// The force at the edge's other end, or null.
    CKWBndFrc* GetNextFrc() const { return dynamic_cast<CKWBndFrc*>(m_next.get()); }
    void SetNextFrc(std::unique_ptr<CKWBndFrc> next) { m_next = std::move(next); }

    /// The greatest magnitude in the plane, at either end.
    double GetIntensity() const;

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWBndFrc>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kForce; }
    CString GetKindName() const override { return "荷载"; }
    void Describe(CKWCanvas& canvas) const override;
};

/// A spring: concentrated (kx, ky), or distributed along an edge (normal, tangential), on the side of its normal.
class CKWBndSpr : public CKWBndSpread {
public:
    DECLARE_RUNTIME_CLASS

    KWBndType GetSprType() const { return m_type; }
    void SetSprType(KWBndType type) { m_type = type; }
    const KWBndValue& GetSprValue() const { return m_value; }
    void SetSprValue(const KWBndValue& value) { m_value = value; }
    /// The spring at the edge's other end, or null.
    CKWBndSpr* GetNextSpr() const { return dynamic_cast<CKWBndSpr*>(m_next.get()); }
    void SetNextSpr(std::unique_ptr<CKWBndSpr> next) { m_next = std::move(next); }
    void SetDirectionOption(KWSpringDirection direction) { m_direction = direction; }

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWBndSpr>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kSpring; }
    CString GetKindName() const override { return "弹簧"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    KWSpringDirection m_direction = KWSpringDirection::kBoth;
};

/// A displacement constraint: the node is held at the given values (x, y, rotation) in the directions of its type.
class CKWBndDsp : public CKWBnd {
public:
    DECLARE_RUNTIME_CLASS

    /// The bits of the constraint type.
    static constexpr int kHorizontal = 1;
    static constexpr int kVertical = 2;
    static constexpr int kRotation = 8;

    int GetConstraintType() const { return m_type; }
    void SetConstraintType(int type) { m_type = type; }
    const KWBndValue& GetConstraintValue() const { return m_value; }
    void SetConstraintValue(const KWBndValue& value) { m_value = value; }

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWBndDsp>(*this); }
    KWClassId GetClassID() const override { return KWClassId::kConstraint; }
    CString GetKindName() const override { return "位移约束"; }
    void Describe(CKWCanvas& canvas) const override;
    std::vector<KWProperty> GetProperties() const override;
    void Serialize(CArchive& ar) override;

private:
    int m_type = 0;
    KWBndValue m_value{};
};
