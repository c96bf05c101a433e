#pragma once

#include <memory>

class CKWView;
class QPrinter;

/// Asks for a file and writes the view's snapshot to it as a bitmap.
void ExportBitmap(CKWView& view);

/// Puts the whole picture of a view on a page, and keeps the printer's settings from one time to the next.
class CKWPrinter {
public:
    CKWPrinter();
    ~CKWPrinter();

    /// In unattended mode the page goes to the PDF file that the dialog would propose, and never to paper.
    void Print(CKWView& view);
    void Preview(CKWView& view);
    void SetUp();

private:
    /// Made on first use, since looking for printers is slow.
    QPrinter& GetPrinter();

    std::unique_ptr<QPrinter> m_printer;
};
