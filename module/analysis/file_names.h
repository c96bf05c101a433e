#pragma once

#include <filesystem>
#include <string_view>

/// The name of a file beside a document: the document's own without its extension, followed by `suffix`.
inline std::filesystem::path BesideDocument(std::filesystem::path document, std::string_view suffix) {
    return document.replace_extension() += suffix;
}

/// The program's working directory, which is its own: the solver's working files are made there, and the pictures of a
/// report. Throws a CFileException that names the folder and the reason when it can no longer be reached, as when it
/// was removed while the program ran.
std::filesystem::path WorkingDirectory();

/// The pictures of the force diagrams while the document's report is being written. They are named after the document
/// but made in the program's working directory, which is its own: files of the user's that happen to bear these names
/// beside the document are never touched.
struct DiagramFiles {
    explicit DiagramFiles(const std::filesystem::path& document)
        : moment(InWorkingDirectory(document, "Moment.bmp")),
          shear(InWorkingDirectory(document, "Shear.bmp")),
          axial(InWorkingDirectory(document, "Axial.bmp")) {}

    std::filesystem::path moment;
    std::filesystem::path shear;
    std::filesystem::path axial;

private:
    static std::filesystem::path InWorkingDirectory(const std::filesystem::path& document, std::string_view suffix) {
        return WorkingDirectory() / BesideDocument(document, suffix).filename();
    }
};
