/*
 * Compares hand-written byte strings with what CArchive stores, and loads such strings back. An
 * archive built from bytes loads and a default one stores, through the same Exchange and
 * ExchangeObject calls. The sample kChain holds a link and two tails; LoadLink reads it for the
 * round trip, for the tags beyond the short range and for the damage test.
 */
#include "platform/foundation/archive.h"

#include <gmock/gmock.h>

#include "tests/support/damage.h"

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Link : CObject {
    DECLARE_RUNTIME_CLASS
    void Serialize(CArchive& ar) override { ar.ExchangeObject(next); }
    std::unique_ptr<Link> next;
};

struct Tail : Link {
    DECLARE_RUNTIME_CLASS
};

struct Other : CObject {
    DECLARE_RUNTIME_CLASS
};

// The bytes in kNewLink carry 12 alone, so kVersionableSchema is not stored. A stored Tail of
// version 4 is refused, since its class has 3.
const CRuntimeClass Link::kClass = CRuntimeClass::Of<Link, CObject>("Link", kVersionableSchema | 12);
const CRuntimeClass Tail::kClass = CRuntimeClass::Of<Tail, Link>("Tail", 3);
const CRuntimeClass Other::kClass = CRuntimeClass::Of<Other, CObject>("Other");

// FF FF announces a class not met before; its version, 12, and the length of its name, 4, follow
// in two bytes each, low byte first.
const std::string kNewLink = "\xFF\xFF\x0C\0\4\0Link"s;
const std::string kNull = "\0\0"s;
/// A link, a tail, and a second tail that names its class by number: 3, since the first link took number 2.
const std::string kChain = kNewLink + "\xFF\xFF\3\0\4\0Tail"s + "\3\x80"s + kNull;

std::unique_ptr<Link> LoadLink(const std::string& bytes) {
    std::unique_ptr<Link> link;
    CArchive(bytes).ExchangeObject(link);
    return link;
}

TEST(Archive, FieldsHaveTheirByteForms) {
    const std::string bytes =
        "\xFE\xFF\xFF\xFF"s + "\0\0\0\0\0\0\xF0\x3F"s + "\1\0\0\0"s + "\4\xB9\xDC\xC6\xAC" + kNull;
    int number = 0;
    double real = 0;
    bool flag = false;
    CString text;
    const auto exchange = [&](CArchive ar) {
        ar.Exchange(number, real, flag, text);
        ar.Pad(2);
        return ar.GetBytes();
    };

    exchange(CArchive(bytes));
    EXPECT_EQ(std::tie(number, real, flag, text), std::tuple(-2, 1.0, true, "管片"));
    EXPECT_EQ(exchange(CArchive()), bytes);
}

TEST(Archive, LengthsWidenAtTheirLimits) {
    // A length of 254 fits one byte. At 255 that byte is FF and two more hold the length; at 65535
    // those are FF too, and four more hold it.
    const std::pair<std::size_t, std::string> cases[] = {
        {254, "\xFE"}, {255, "\xFF\xFF\0"s}, {65535, "\xFF\xFF\xFF\xFF\xFF\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        CString text(length, 'a');
        CArchive out;
        out.Exchange(text);
        EXPECT_EQ(out.GetBytes(), prefix + text);

        CString loaded;
        CArchive(out.GetBytes()).Exchange(loaded);
        EXPECT_EQ(loaded, text);
    }
}

TEST(Archive, ObjectsKeepTheirClasses) {
    std::unique_ptr<Link> first = LoadLink(kChain);
    EXPECT_TRUE(first->next->IsKindOf(Tail::kClass));
    EXPECT_TRUE(first->next->next->IsKindOf(Tail::kClass));
    EXPECT_FALSE(first->IsKindOf(Tail::kClass));

    CArchive out;
    out.ExchangeObject(first);
    EXPECT_EQ(out.GetBytes(), kChain);
}

// The class Other takes number 1 and its objects 2 to 33001, so the classes of the chains get
// numbers too large for a tag of two bytes.
TEST(Archive, TagsWidenBeyond32766Entries) {
    std::vector<std::unique_ptr<CObject>> objects(33000);
    for (auto& object : objects) object = std::make_unique<Other>();
    for (int i = 0; i < 2; ++i) objects.push_back(LoadLink(kChain));
    CArchive out;
    for (auto& object : objects) out.ExchangeObject(object);

    CArchive in(out.GetBytes());
    for (auto& object : objects) in.ExchangeObject(object);
    EXPECT_TRUE(dynamic_cast<Link&>(*objects.back()).next->next->IsKindOf(Tail::kClass));
}

TEST(Archive, BadBytesAreRefusedWithTheirPlace) {
    std::string endless = kNewLink;
    for (int i = 0; i < 100000; ++i) endless += "\1\x80";
    // The sample kNewLink is ten bytes long, so a single byte after it cuts the next tag at place
    // 10. Number 2 is the link itself: it is no class, and a second reference to it could not be
    // owned by a unique_ptr.
    const std::pair<std::string, const char*> cases[] = {
        {kNewLink + "\0"s, "第 10 字节处）：文件提前结束"},
        {"\xFF\xFF\1\0\4\0Lynx"s, "未知的类 Lynx"},
        {"\xFF\xFF\1\0\5\0Other"s, "应为 Link，实为 Other"},
        {"\xFF\xFF\4\0\4\0Tail"s, "版本 4"},
        {kNewLink + "\7\x80"s, "引用 7 无效"},
        {kNewLink + "\2\x80", "引用 2 无效"},
        {kNewLink + "\2\0"s, "实为引用"},
        {endless, "嵌套过深"},
    };
    for (const auto& [bytes, fault] : cases) {
        EXPECT_THAT([&] { LoadLink(bytes); }, ThrowsMessage<CArchiveException>(HasSubstr(fault)));
    }

    for (const std::string& count : {"\3\0\0\0"s, "\xFF\xFF\xFF\xFF"s}) {
        EXPECT_THROW((void)CArchive(count + "12345678").ExchangeIntCount(0, 4), CArchiveException);
    }
}

TEST(Archive, DamageEndsInAnErrorOrAnObject) {
    for (const std::string& bytes : DamagedCopies(kChain, 500)) {
        try {
            LoadLink(bytes);
        } catch (const CArchiveException&) {
        }
    }
}

}  // namespace
