#pragma once

#include <filesystem>
#include <string_view>

/// The name of a file beside a document: the document's own without its extension, followed by `suffix`.
inline std::filesystem::path BesideDocument(std::filesystem::path document, std::string_view suffix) {
    return document.replace_extension() += suffix;
}

/// The pictures of the force diagrams, which stand beside the document while its report is being written.
struct DiagramFiles {
    explicit DiagramFiles(const std::filesystem::path& document)
        : moment(BesideDocument(document, "Moment.bmp")),
          shear(BesideDocument(document, "Shear.bmp")),
          axial(BesideDocument(document, "Axial.bmp")) {}

    std::filesystem::path moment;
    std::filesystem::path shear;
    std::filesystem::path axial;
};
