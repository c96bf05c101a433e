#pragma once

class CQZInterPellunSTDoc;
struct ReportSetting;

class CReportWriter {
public:
    /// Writes the calculation report beside the document's file, and hands it to the desktop. With results, their
    /// `DiagramFiles` must exist. On failure it throws, and an earlier report stays as it was.
    static void Write(const CQZInterPellunSTDoc& doc, const ReportSetting& setting);
};
