/*
 * Replaces text files in one step and searches folder trees through links. A write goes to a draft
 * beside the target, is checked for completeness and only then renamed over it. A search records
 * the real path of each folder it enters and each file it finds, in one set shared by all the
 * starting folders.
 */
#include "Files.h"

#include "Encoding.h"

#include <filesystem>
#include <set>

namespace Orvek_JUCE::Files
{
namespace
{
using RealPaths = std::set<std::filesystem::path::string_type>;

// The u8string tells the path that these bytes are UTF-8; from a plain string, Windows would take
// them for its own code page.
std::filesystem::path toPath (const juce::File& file)
{
    const auto utf8 = file.getFullPathName().toStdString();
    return std::u8string (utf8.begin(), utf8.end());
}

bool writeNewFile (const juce::File& file, const juce::String& text)
{
    const auto size = text.getNumBytesAsUTF8();
    juce::FileOutputStream stream (file);

    if (! stream.openedOk() || ! stream.write (text.toRawUTF8(), size))
        return false;

    stream.flush();

    // A disk that fills up takes part of the data, which the stream does not count as an error.
    return stream.getStatus().wasOk() && file.getSize() == (juce::int64) size;
}

/** Empty for a link that leads nowhere. */
std::filesystem::path toRealPath (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::canonical (toPath (file), error);
}

void search (const juce::File& folder, const juce::String& wildcard, RealPaths& visited, std::vector<juce::File>& found)
{
    // Also refuses the empty path of a broken link.
    const auto isFirstVisit = [&visited] (const std::filesystem::path& realPath)
    { return ! realPath.empty() && visited.insert (realPath.native()).second; };

    // Resolved before anything is listed, so a link back to a folder already entered ends the
    // recursion here.
    const auto realFolder = toRealPath (folder);

    if (! isFirstVisit (realFolder))
        return;

    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
    {
        const auto file = entry.getFile();

        if (! Encoding::isUtf8 (file.getFullPathName().toRawUTF8()))
            continue;

        // The wildcard is tested first, so other files cost no lookup. A file that is no link
        // needs none either: its folder is already resolved, so adding its name gives the real
        // path.
        if (entry.isDirectory())
            search (file, wildcard, visited, found);
        else if (file.getFileName().matchesWildcard (wildcard, ! juce::File::areFileNamesCaseSensitive())
                 && isFirstVisit (file.isSymbolicLink() ? toRealPath (file) : realFolder / toPath (file).filename()))
            found.push_back (file);
    }
}
} // namespace

bool replaceWithText (const juce::File& file, const juce::String& text)
{
    if (file == juce::File() || file.isDirectory() || ! file.getParentDirectory().createDirectory())
        return false;

    // Beside the file, because a rename is atomic only within one volume.
    const auto draft = file.getSiblingFile ("." + juce::Uuid().toString() + ".tmp");
    // Covers every return below. After a successful rename the draft's path is vacant, and there
    // is nothing to delete.
    const juce::ScopeGuard removeDraft { [&] { draft.deleteFile(); } };

    if (! writeNewFile (draft, text))
        return false;

    std::error_code error;
    std::filesystem::rename (toPath (draft), toPath (file), error);
    return ! error;
}

std::vector<juce::File> findBelow (const juce::StringArray& folderPaths, const juce::String& wildcard)
{
    RealPaths visited;
    std::vector<juce::File> found;

    for (const auto& path : folderPaths)
        if (const auto folder = fromStoredPath (path); folder.isDirectory())
            search (folder, wildcard, visited, found);

    return found;
}

juce::File fromStoredPath (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}
} // namespace Orvek_JUCE::Files
