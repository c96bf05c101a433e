#include "platform/host/frame/output.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/foundation/file.h"
#include "platform/host/frame/view.h"
#include "platform/widgets/common_dialogs.h"
#include "platform/widgets/dialog_window.h"
#include "platform/widgets/qt_conversions.h"
#include "platform/widgets/unattended_mode.h"

namespace {

constexpr double kPixelsPerInch = 96;

/// The document's file, or else its title, with another extension.
std::filesystem::path ProposeName(const CKWDoc& document, const char* extension) {
    if (document.GetPathName().empty()) return document.GetTitle() + extension;
    return std::filesystem::path(document.GetPathName()).replace_extension(extension);
}

/// Left to itself, Qt would propose a file in the working directory, which is removed at exit.
void NameOutput(QPrinter& printer, const CKWDoc& document) {
    printer.setDocName(ToQt(document.GetTitle()));
    if (UnattendedMode::Current() || printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setOutputFileName(ToQt(CFileDialog::Locate(ProposeName(document, ".pdf"))));
    }
}

/// Paints the whole picture of the view on one page of `device`. False when the device refused it.
bool PaintPage(CKWView& view, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const int resolution = device.logicalDpiX();
    const double scale = resolution / kPixelsPerInch;
    const QSize size = (QSizeF(device.pageLayout().paintRectPixels(resolution).size()) / scale).toSize();
    const KWViewport page = view.FitInto({.width = size.width(), .height = size.height(), .deviceScale = scale});
    tagKWDRAWSETTING setting = view.GetDocument()->GetDrawSetting(page);
    setting.painter = &painter;
    view.OnPrint(setting);
    return painter.end();
}

/// Whether the printer itself would write its PDF file. It would do so in place, and a failed write would show
/// nowhere; a preview paints through an engine of its own instead.
bool WritesPdfFile(QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine()->type() == QPaintEngine::Pdf;
}

/// Makes the PDF whole in memory, with the printer's page and resolution, and then replaces its file in one step, as
/// every other output is written: a failure names the file and the reason, and an earlier file stays as it was.
void WritePdf(CKWView& view, const QPrinter& printer) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        if (!PaintPage(view, pdf)) {
            throw CFileException(Format("无法生成 PDF 文件“%s”。", printer.outputFileName().toStdString()));
        }
    }
    WriteFileAtomically(printer.outputFileName().toStdString(), bytes.data().toStdString());
}

void PrintPage(CKWView& view, QPrinter& printer) {
    if (WritesPdfFile(printer)) {
        WritePdf(view, printer);
    } else if (!PaintPage(view, printer)) {
        AfxMessageBox("无法打印，请检查打印机或输出文件。", Severity::kError);
    }
}

}  // namespace

void ExportBitmap(CKWView& view) {
    CFileDialog dialog(false, "bmp", ProposeName(*view.GetDocument(), ".bmp"), "BMP图像文件 (*.bmp)|*.bmp||");
    if (dialog.DoModal() != IDOK) return;
    QBuffer bytes;
    if (!view.Snapshot().save(&bytes, "BMP")) throw std::runtime_error("无法生成图像。");
    WriteFileAtomically(dialog.GetPathName(), bytes.data().toStdString());
}

CKWPrinter::CKWPrinter() = default;

CKWPrinter::~CKWPrinter() = default;

QPrinter& CKWPrinter::GetPrinter() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void CKWPrinter::Print(CKWView& view) {
    QPrinter& printer = GetPrinter();
    NameOutput(printer, *view.GetDocument());
    if (UnattendedMode::Current() || QPrintDialog(&printer, GetDefaultParent()).exec() == QDialog::Accepted) {
        PrintPage(view, printer);
    }
}

void CKWPrinter::Preview(CKWView& view) {
    if (UnattendedMode::Current()) return;
    NameOutput(GetPrinter(), *view.GetDocument());
    QPrintPreviewDialog dialog(&GetPrinter(), GetDefaultParent());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&](QPrinter* printer) { PrintPage(view, *printer); });
    dialog.resize(800, 700);
    dialog.exec();
}

void CKWPrinter::SetUp() {
    if (!UnattendedMode::Current()) QPageSetupDialog(&GetPrinter(), GetDefaultParent()).exec();
}
