/*
 * Stores and loads a document's fields, counts and object trees in one byte string, with the
 * direction fixed when the archive is made. Storing appends to the bytes; loading consumes them
 * through Take, which refuses to run past the end. Classes and objects are numbered as they
 * appear, and a class is written in full only once, then by its number. Loading rebuilds that
 * numbering by adding entries in the same order, so any change to the order on one side must be
 * made on the other.
 */
#include "platform/foundation/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

namespace {

// Both values are escapes: a length or count that reaches them is stored in a wider form after
// them.
constexpr std::uint8_t kLongerThanByte = 0xFF;
constexpr std::uint16_t kLongerThanWord = 0xFFFF;

// A tag is 16 bits: an entry number whose top bit marks a class. Numbers that do not fit follow kWideTag in 32 bits.
constexpr std::uint16_t kNewClassTag = 0xFFFF;
// As a short class tag this number would read 0xFFFF, the mark of a new class, so short numbers
// end at 0x7FFE.
constexpr std::uint16_t kWideTag = 0x7FFF;
constexpr std::uint16_t kClassBit = 0x8000;
constexpr std::uint32_t kWideClassBit = 0x80000000;

constexpr std::size_t kMaxClassName = 64;
// Nested objects are loaded by recursion, so this bounds the stack that a damaged file can use up.
constexpr int kMaxDepth = 64;

}  // namespace

void CArchive::Fail(std::string_view fault) const {
    // The position is the one after the last bytes taken, so a bad value lies just before it.
    throw CArchiveException(Format("文件内容有误（第 %d 字节处）：%s", m_position, fault));
}

std::string_view CArchive::Take(std::size_t size) {
    // Compared with what is left, as a sum of position and size could overflow. The view returned
    // stays valid because loading never alters the bytes.
    Require(size <= GetBytesLeft(), "文件提前结束");
    m_position += size;
    return std::string_view(m_bytes).substr(m_position - size, size);
}

void CArchive::ExchangeBytes(void* data, std::size_t size) {
    // An empty block may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size == 0) return;
    if (m_loading) {
        std::memcpy(data, Take(size).data(), size);
    } else {
        m_bytes.append(static_cast<const char*>(data), size);
    }
}

void CArchive::Pad(std::size_t size) {
    if (m_loading) {
        Take(size);
    } else {
        m_bytes.append(size, '\0');
    }
}

template <class Number>
void CArchive::Write(Number number) {
    Exchange(number);
}

template <class Number>
Number CArchive::Read() {
    Number number{};
    Exchange(number);
    return number;
}

void CArchive::ExchangeField(bool& flag) {
    if (IsStoring()) return Write<std::int32_t>(flag);
    // Read as a number first, since a bool must not hold any byte but 0 or 1; every nonzero value
    // counts as true.
    flag = Read<std::int32_t>() != 0;
}

void CArchive::ExchangeField(CString& text) {
    const std::string stored = m_loading ? std::string() : ToGbk(text);
    auto shortLength = static_cast<std::uint8_t>(std::min<std::size_t>(stored.size(), kLongerThanByte));
    Exchange(shortLength);
    // 254 bytes need only the short length. A text of 300 stores 0xFF, then 300 in 16 bits; one of
    // 70000 stores 0xFF, 0xFFFF, then 70000 in 32 bits.
    const std::size_t length = shortLength < kLongerThanByte ? shortLength : ExchangeCount(stored.size(), 1);
    if (m_loading) {
        text = FromGbk(Take(length));
    } else {
        m_bytes += stored;
    }
}

std::size_t CArchive::ExchangeCount(std::size_t count, std::size_t itemSize) {
    auto shortCount = static_cast<std::uint16_t>(std::min<std::size_t>(count, kLongerThanWord));
    Exchange(shortCount);
    return shortCount < kLongerThanWord ? CheckCount(shortCount, itemSize) : ExchangeIntCount(count, itemSize);
}

std::size_t CArchive::ExchangeIntCount(std::size_t count, std::size_t itemSize) {
    auto stored = static_cast<std::int32_t>(count);
    Exchange(stored);
    return CheckCount(stored, itemSize);
}

std::size_t CArchive::CheckCount(std::int64_t count, std::size_t itemSize) const {
    // Dividing avoids the overflow of count times size: with 10 bytes left and items of 4, at most
    // 2 are accepted. `itemSize` must not be zero. The check keeps a garbled count from causing a
    // huge allocation in the caller.
    if (m_loading && (count < 0 || static_cast<std::size_t>(count) > GetBytesLeft() / itemSize)) {
        Fail(Format("记录个数 %d 与文件的剩余长度不符", count));
    }
    return static_cast<std::size_t>(count);
}

// Class 5 becomes 0x8005, and class 40000 becomes 0x7FFF followed by 0x80009C40. A default Tag,
// object 0, gives the null tag.
void CArchive::WriteTag(Tag tag) {
    const bool isClass = tag.kind == Tag::kKnownClass;
    if (tag.kind == Tag::kNewClass) {
        Write(kNewClassTag);
    } else if (tag.number < kWideTag) {
        Write<std::uint16_t>(tag.number | (isClass ? kClassBit : 0));
    } else {
        Write(kWideTag);
        Write<std::uint32_t>(tag.number | (isClass ? kWideClassBit : 0));
    }
}

CArchive::Tag CArchive::ReadTag() {
    const auto split = [](std::uint32_t bits, std::uint32_t classBit) {
        return Tag{bits & classBit ? Tag::kKnownClass : Tag::kObject, bits & ~classBit};
    };
    const auto bits = Read<std::uint16_t>();
    // Tested before the split, which would take it for class 0x7FFF.
    if (bits == kNewClassTag) return {Tag::kNewClass};
    return bits == kWideTag ? split(Read<std::uint32_t>(), kWideClassBit) : split(bits, kClassBit);
}

// Counts from 1, as 0 means null. On loading, entry n is found at index n - 1.
void CArchive::AssignNumber(const void* address) { m_storedNumbers[address] = ++m_storedCount; }

template <class Pointer>
Pointer CArchive::FindEntry(std::uint32_t number) const {
    const bool known = number >= 1 && number <= m_loadedEntries.size();
    // An entry of the other kind gives null, so a class tag that points at an object is refused
    // just like a number out of range.
    const Pointer* entry = known ? std::get_if<Pointer>(&m_loadedEntries[number - 1]) : nullptr;
    if (!entry) Fail(Format("引用 %d 无效", number));
    return *entry;
}

void CArchive::WriteClass(const CRuntimeClass& runtimeClass) {
    if (const auto known = m_storedNumbers.find(&runtimeClass); known != m_storedNumbers.end()) {
        return WriteTag({Tag::kKnownClass, known->second});
    }
    WriteTag({Tag::kNewClass});
    Write<std::uint16_t>(runtimeClass.GetSchema());
    Write<std::uint16_t>(runtimeClass.GetName().size());
    m_bytes += runtimeClass.GetName();
    AssignNumber(&runtimeClass);
}

const CRuntimeClass& CArchive::ReadNewClass() {
    const auto schema = Read<std::uint16_t>();
    const auto length = Read<std::uint16_t>();
    Require(length <= kMaxClassName, "类名过长");
    const CString name = FromGbk(Take(length));

    const CRuntimeClass* found = CRuntimeClass::FromName(name);
    if (!found) Fail(Format("未知的类 %s", name));
    // A class whose schema has the kVersionableSchema bit accepts any stored version; the others
    // need an exact match.
    if (!(found->GetSchema() & kVersionableSchema) && found->GetSchema() != schema) {
        Fail(Format("不支持类 %s 的版本 %d", name, schema));
    }
    m_loadedEntries.emplace_back(found);
    return *found;
}

void CArchive::RequireKind(const CRuntimeClass& found, const CRuntimeClass& wanted) const {
    if (!found.IsDerivedFrom(wanted)) Fail(Format("此处应为 %s，实为 %s", wanted.GetName(), found.GetName()));
}

void CArchive::WriteObject(CObject* object) {
    if (!object) return WriteTag({});
    WriteClass(object->GetRuntimeClass());
    // Numbered before its fields, so objects nested in it get later numbers. Two objects of one
    // new class give class 1, object 2, then tag 0x8001 and object 3, if neither holds others.
    AssignNumber(object);
    object->Serialize(*this);
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass& wanted) {
    const Tag tag = ReadTag();
    if (tag.kind == Tag::kObject) {
        Require(tag.number == 0, "此处应为对象，实为引用");  // It would get a second owner.
        return nullptr;
    }

    const CRuntimeClass& found =
        tag.kind == Tag::kNewClass ? ReadNewClass() : *FindEntry<const CRuntimeClass*>(tag.number);
    RequireKind(found, wanted);
    std::unique_ptr<CObject> object = found.CreateObject();
    if (!object) Fail(Format("不能创建类 %s 的对象", found.GetName()));
    // Entered before Serialize, as in WriteObject; otherwise a nested object would take its
    // number. The entry does not own the object.
    m_loadedEntries.emplace_back(object.get());

    Require(++m_depth <= kMaxDepth, "对象嵌套过深");
    object->Serialize(*this);
    --m_depth;
    return object;
}
