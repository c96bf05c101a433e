#include "dxf/exchange.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "dxf/reader.h"
#include "dxf/writer.h"
#include "platform/foundation/file.h"
#include "platform/foundation/message.h"
#include "platform/foundation/profile.h"
#include "platform/foundation/string_table.h"
#include "platform/host/document/drawing_document.h"
#include "platform/widgets/common_dialogs.h"

namespace dxf {
namespace {

constexpr int IDS_OUTPUT_FAILED = 2;
constexpr int IDS_INPUT_FAILED = 3;

const StringTable kStrings{
    {IDS_OUTPUT_FAILED, "打开DXF输出文件错误!"},
    {IDS_INPUT_FAILED, "打开DXF输入文件错误!"},
};

void ShowFailure(int stringId, const std::exception& reason) {
    AfxMessageBox(Format("%s\n%s", LoadString(stringId), reason.what()), Severity::kError);
}

/// Proposes the file chosen last time, and remembers the choice.
std::optional<std::filesystem::path> ChooseFile(bool open, std::string_view key, std::string_view firstProposal) {
    constexpr std::string_view kSection = "AcadFile";
    CFileDialog dialog(open, "*.dxf", GetProfileString(kSection, key, firstProposal),
                       "Dxf Files (*.dxf)|*.dxf|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK) return std::nullopt;
    WriteProfileString(kSection, key, dialog.GetPathName().string());
    return dialog.GetPathName();
}

void Collect(CDxfWriter& writer, const CKWDrwGeneral& object) {
    switch (object.GetClassID()) {
    case KWClassId::kLine: return writer.AddLine(static_cast<const CKWLine&>(object));
    case KWClassId::kPolyLine: return writer.AddPolyLine(static_cast<const CKWPolyLine&>(object));
    case KWClassId::kCircle: return writer.AddCircle(static_cast<const CKWCircle&>(object));
    case KWClassId::kArc: return writer.AddArc(static_cast<const CKWArc&>(object));
    case KWClassId::kText: return writer.AddText(static_cast<const CKWSimpleText&>(object));
    case KWClassId::kElement: return writer.AddPolygon(static_cast<const CKWElement&>(object));
    case KWClassId::kNode: return writer.AddPoint(static_cast<const CKWNode&>(object));
    default: return;  // Boundary conditions are no part of a drawing.
    }
}

/// A kind's name as the warning shows it. The name is the file's own bytes, of any length, and in a damaged file of
/// any value: printable ASCII stands as it is, every other byte as \xHH, and a long name is cut short.
CString ShownKindName(std::string_view name) {
    constexpr std::size_t kLongest = 32;
    CString shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const CString piece = byte >= 0x20 && byte < 0x7F && c != '\\' ? CString(1, c) : Format("\\x%02X", byte);
        if (shown.size() + piece.size() > kLongest) return shown + "…";
        shown += piece;
    }
    return shown;
}

/// The kinds left out, the most frequent first; so that the warning fits on a screen, only the first few are named
/// and the others counted.
CString DescribeLeftOutKinds(const std::map<CString, int>& leftOut) {
    constexpr std::size_t kNamed = 10;
    std::vector<std::pair<std::string_view, int>> kinds(leftOut.begin(), leftOut.end());
    std::ranges::stable_sort(kinds, std::greater{}, &std::pair<std::string_view, int>::second);

    CString text = "不支持以下类型的图元，未导入：";
    for (std::size_t i = 0; i < std::min(kinds.size(), kNamed); ++i) {
        text += Format("%s%d 个 %s", i == 0 ? "" : "、", kinds[i].second, ShownKindName(kinds[i].first));
    }
    if (kinds.size() > kNamed) {
        int others = 0;
        for (std::size_t i = kNamed; i < kinds.size(); ++i) others += kinds[i].second;
        text += Format("，以及其他 %d 种类型的 %d 个图元", static_cast<int>(kinds.size() - kNamed), others);
    }
    return text + "。";
}

/// What was left out, in one text; empty when nothing was.
CString DescribeLeftOut(const CDxfReader& reader) {
    std::vector<CString> parts;
    if (reader.GetSkippedCount() > 0) {
        parts.push_back(Format("有 %d 个图元因缺少数据或数值无效而未能导入。", reader.GetSkippedCount()));
    }
    if (!reader.GetLeftOutKinds().empty()) parts.push_back(DescribeLeftOutKinds(reader.GetLeftOutKinds()));
    CString text;
    for (const CString& part : parts) text += (text.empty() ? "" : "\n") + part;
    return text;
}

/// Returns what was left out. The document is touched only once the whole file has been read.
CString ReadInto(CKWDoc& document, const std::filesystem::path& path) {
    const CWaitCursor wait;
    CDxfReader reader;
    reader.SetDefaultColor(document.GetColorInfo().background);
    reader.Read(ReadFile(path));

    if (reader.GetLimits()) document.SetUserDefinedWindowRect(*reader.GetLimits());
    if (reader.GetLayers().size() > 1) {
        for (const CKWLayer& layer : reader.GetLayers()) {
            document.GetLayerManager().AddLayer(layer.name, true, layer.color);
        }
    }
    for (auto& read : reader.TakeObjects()) {
        CKWDrwGeneral& object = document.Add(std::move(read));
        object.SetColor(reader.GetLayerColor(object.GetLayerName()), KWColorSource::kLayer);
    }
    document.UpdateAllViews();
    return DescribeLeftOut(reader);
}

}  // namespace

void Export(const CKWDoc& document, const std::filesystem::path& path) {
    CDxfWriter writer;
    for (const CKWDrwGeneral* object : document.GetObjects()) Collect(writer, *object);
    for (const CKWLayer& layer : document.GetLayerManager().GetLayers()) writer.AddLayer(layer);
    writer.SetWindowRect(document.GetUserDefinedWindowRect());

    std::ostringstream file;
    writer.Write(file);
    try {
        WriteFileAtomically(path, file.view());
    } catch (const CFileException& error) {
        ShowFailure(IDS_OUTPUT_FAILED, error);
    }
}

void Import(CKWDoc& document, const std::filesystem::path& path) {
    try {
        if (const CString leftOut = ReadInto(document, path); !leftOut.empty()) {
            AfxMessageBox(leftOut, Severity::kWarning);
        }
    } catch (const CFileException& error) {
        ShowFailure(IDS_INPUT_FAILED, error);
    } catch (const FormatError& error) {
        ShowFailure(IDS_INPUT_FAILED, error);
    }
}

}  // namespace dxf

int SerializeDXF(CDocument* document, int exportFlag) {
    auto* drawing = dynamic_cast<CKWDoc*>(document);
    if (!drawing) return 0;

    const auto path =
        exportFlag ? dxf::ChooseFile(false, "DxfOu", "AcadOu.Dxf") : dxf::ChooseFile(true, "DxfIn", "AcadIn.Dxf");
    if (!path) return 0;
    if (exportFlag) {
        dxf::Export(*drawing, *path);
    } else {
        dxf::Import(*drawing, *path);
    }
    return 1;
}
