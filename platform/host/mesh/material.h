#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/text.h"

/// An entry of a finite-element document's material list.
class CKWMaterial : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    const CString& GetName() const { return m_name; }
    void SetName(CString name) { m_name = std::move(name); }

    void Serialize(CArchive& ar) override;

private:
    CString m_name;
};

/// The material of beam elements.
class CKWMtrSBeam : public CKWMaterial {
public:
    DECLARE_RUNTIME_CLASS
};

/// The isotropic material of plane elements.
class CKWMtrIso : public CKWMaterial {
public:
    DECLARE_RUNTIME_CLASS
};
