// The binary form of a document. Every operation runs both ways, so one Serialize body both writes and reads.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/foundation/object.h"
#include "platform/foundation/text.h"

/// The bytes being read are not what they should be. The text says what is wrong, and at which offset.
class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CArchive {
public:
    /// An archive to store into; GetBytes() gives the result.
    CArchive() = default;
    /// An archive to load from.
    explicit CArchive(std::string bytes) : m_bytes(std::move(bytes)), m_loading(true) {}

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    const std::string& GetBytes() const { return m_bytes; }
    /// When loading: how much has not been read yet.
    std::size_t GetBytesLeft() const { return m_bytes.size() - m_position; }

    /// Fields in order. A number has its own width, little-endian; a flag or an enumerator is a 32-bit int; a string
    /// is its length and its GBK bytes.
    template <class... Fields>
    void Exchange(Fields&... fields) {
        (ExchangeField(fields), ...);
    }

    /// A raw block.
    void ExchangeBytes(void* data, std::size_t size);

    /// Reserved bytes: written as zero, skipped on loading.
    void Pad(std::size_t size);

    /// The number of items that follow, in the count form: 16 bits, or 0xFFFF and 32 bits. Stores `count`, or returns
    /// the stored one, which is refused unless as many items of at least `itemSize` bytes are left.
    [[nodiscard]] std::size_t ExchangeCount(std::size_t count, std::size_t itemSize);

    /// The same for a count held as a 32-bit int.
    [[nodiscard]] std::size_t ExchangeIntCount(std::size_t count, std::size_t itemSize);

    /// The check of those two, for a count that the caller has read itself.
    std::size_t CheckCount(std::int64_t count, std::size_t itemSize) const;

    /// An owned object with its class record, or the null tag. Loading accepts a `T` or any class derived from it.
    template <std::derived_from<CObject> T>
    void ExchangeObject(std::unique_ptr<T>& object) {
        if (IsStoring()) return WriteObject(object.get());
        object = Downcast<T>(ReadObject(T::kClass));
    }

    /// Refuses what has just been loaded unless `holds`. Storing is never refused, since that would lose work.
    void Require(bool holds, std::string_view fault) const {
        if (m_loading && !holds) Fail(fault);
    }

    /// Throws a CArchiveException that names the fault and the current offset.
    [[noreturn]] void Fail(std::string_view fault) const;

private:
    /// Classes and objects share one numbering, in order of first appearance and from 1.
    using Entry = std::variant<const CRuntimeClass*, CObject*>;

    struct Tag {
        enum Kind { kObject, kKnownClass, kNewClass } kind = kObject;
        std::uint32_t number = 0;  ///< of the entry; object 0 is the null tag
    };

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void ExchangeField(Number& number) { ExchangeBytes(&number, sizeof number); }

    template <class Enum>
    requires std::is_enum_v<Enum> && std::same_as<std::underlying_type_t<Enum>, std::int32_t>
    void ExchangeField(Enum& enumerator) { ExchangeBytes(&enumerator, sizeof enumerator); }

    void ExchangeField(bool& flag);
    void ExchangeField(CString& text);

    template <class Number>
    void Write(Number number);
    template <class Number>
    Number Read();
    std::string_view Take(std::size_t size);

    void WriteTag(Tag tag);
    Tag ReadTag();
    void AssignNumber(const void* address);
    template <class Pointer>
    Pointer FindEntry(std::uint32_t number) const;

    void WriteClass(const CRuntimeClass& runtimeClass);
    const CRuntimeClass& ReadNewClass();
    void RequireKind(const CRuntimeClass& found, const CRuntimeClass& wanted) const;
    void WriteObject(CObject* object);
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass& wanted);

    std::string m_bytes;
    bool m_loading = false;

    std::unordered_map<const void*, std::uint32_t> m_storedNumbers;
    std::uint32_t m_storedCount = 0;

    std::size_t m_position = 0;
    std::vector<Entry> m_loadedEntries;
    int m_depth = 0;
};
