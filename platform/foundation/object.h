// Objects that know their class by name, so that a file can say what to create.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

class CArchive;
class CObject;

/// Marks a schema number whose class also reads records written under another number.
inline constexpr std::uint32_t kVersionableSchema = 0x80000000;

/// The record of a class. It can be found by its name for as long as the library that defines it is loaded.
///
///     class CKWLine : public CKWDrwGeneral { public: DECLARE_RUNTIME_CLASS ... };
///     const CRuntimeClass CKWLine::kClass = CRuntimeClass::Of<CKWLine, CKWDrwGeneral>("CKWLine");
class CRuntimeClass {
public:
    /// The record of `Class`, which can create objects if the class has a public default constructor.
    template <class Class, class Base>
    static CRuntimeClass Of(std::string_view name, std::uint32_t schema = 1) {
        static_assert(std::is_base_of_v<Base, Class>);
        Factory factory = nullptr;
        if constexpr (std::is_default_constructible_v<Class>) {
            factory = []() -> std::unique_ptr<CObject> { return std::make_unique<Class>(); };
        }
        return CRuntimeClass(name, &Base::kClass, schema, factory);
    }

    /// Null when no loaded library has a class of that name.
    static const CRuntimeClass* FromName(std::string_view name);

    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;
    ~CRuntimeClass();

    std::string_view GetName() const { return m_name; }
    std::uint32_t GetSchema() const { return m_schema; }

    /// Follows the bases that the records name; a class counts as derived from itself.
    bool IsDerivedFrom(const CRuntimeClass& base) const;

    /// Null for a class that cannot be created.
    std::unique_ptr<CObject> CreateObject() const;

private:
    friend class CObject;
    using Factory = std::unique_ptr<CObject> (*)();

    CRuntimeClass(std::string_view name, const CRuntimeClass* base, std::uint32_t schema, Factory factory);

    std::string_view m_name;
    const CRuntimeClass* m_base;
    std::uint32_t m_schema;
    Factory m_factory;
};

/// Declares the record of a class that has one of its own. It goes in the public section, and leaves the access as it
/// found it.
#define DECLARE_RUNTIME_CLASS          \
    static const CRuntimeClass kClass; \
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }

class CObject {
public:
    static const CRuntimeClass kClass;

    virtual ~CObject() = default;

    virtual const CRuntimeClass& GetRuntimeClass() const { return kClass; }
    bool IsKindOf(const CRuntimeClass& kind) const { return GetRuntimeClass().IsDerivedFrom(kind); }

    /// Writes the object's fields to the archive or reads them from it, whichever way the archive runs.
    virtual void Serialize(CArchive&) {}

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

/// Hands the object on as a `Derived`. Null, and the object is destroyed, when it is none.
template <class Derived, class Base>
std::unique_ptr<Derived> Downcast(std::unique_ptr<Base> object) {
    if (!dynamic_cast<Derived*>(object.get())) return nullptr;
    return std::unique_ptr<Derived>(static_cast<Derived*>(object.release()));
}
