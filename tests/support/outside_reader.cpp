/*
 * Converts a document to PDF with LibreOffice once, in the constructor, and then questions that
 * PDF with the Poppler tools. Each query starts its tool anew through `Run` and parses the printed
 * text. The PDF lives in the object's own temporary directory and goes with it.
 */
#include "tests/support/outside_reader.h"

#include <stdexcept>

#include <QProcess>
#include <QRegularExpression>

namespace {

QString Run(const QString& program, std::initializer_list<std::string> arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcess process;
    process.start(program, list);
    // A program that does not start, takes over three minutes or exits with another status than 0
    // ends in the same exception.
    if (!process.waitForFinished(180'000) || process.exitCode() != 0) {
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

RenderedDocument::RenderedDocument(const std::filesystem::path& document)
    : m_pdf(m_directory / document.filename().replace_extension(".pdf")) {
    // With a profile of its own it does not hand the job to an instance that is already running.
    Run("soffice", {"-env:UserInstallation=file://" + (m_directory / "profile").string(), "--headless", "--convert-to",
                    R"(pdf:writer_pdf_Export:{"ReduceImageResolution":{"type":"boolean","value":"false"}})", "--outdir",
                    m_directory.Path(), document});
}

std::vector<CString> RenderedDocument::Pages() const {
    QString text = Run("pdftotext", {"-layout", m_pdf, "-"});
    // Runs of blanks shrink first, so the second pattern need only expect one blank on either side
    // of a line break: "a   b \n\n c" becomes "a b\nc".
    text.replace(QRegularExpression(" +"), " ").replace(QRegularExpression("( ?\n ?)+"), "\n");
    std::vector<CString> pages;
    for (const QString& page : text.split(u'\f')) pages.push_back(page.trimmed().toStdString());
    // `pdftotext` ends every page with a form feed, so two pages split into three parts, the last
    // of them empty.
    pages.pop_back();
    return pages;
}

std::vector<RenderedDocument::Picture> RenderedDocument::Pictures() const {
    enum Column { kPage = 0, kType = 2, kWidth = 3, kHeight = 4, kPixelsPerInch = 12 };
    std::vector<Picture> pictures;
    for (const QString& line : Run("pdfimages", {"-list", m_pdf}).split(u'\n')) {
        const QStringList row = line.split(u' ', Qt::SkipEmptyParts);
        // `value` gives an empty string where a row is too short, so blank lines drop out here, as
        // do the heading and masks, whose type is not "image".
        if (row.value(kType) != u"image") continue;
        // The width on the page follows from the resolution: 600 pixels at 300 per inch are 5.08
        // cm.
        pictures.push_back({row[kPage].toInt(), row[kWidth].toInt(), row[kHeight].toInt(),
                            2.54 * row[kWidth].toDouble() / row[kPixelsPerInch].toDouble()});
    }
    return pictures;
}
