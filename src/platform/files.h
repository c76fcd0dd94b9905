// Writing files safely, and the path tests that keep writes inside the game's
// own folders.
#ifndef QB_PLATFORM_FILES_H
#define QB_PLATFORM_FILES_H

#include <functional>
#include <string>
#include <vector>

// The one way the game writes a file: the whole text goes into a temporary
// file beside the target, which is then renamed over it, so a full disk or a
// crash never leaves a half-written file. The new file gets the old one's
// permissions (0644 for a new one), but never a set-user-ID or set-group-ID
// bit. A target that is a link is replaced by the file, never written
// through, and its target lends the new file nothing. A file the user may
// not write (no write bit for them; for root, none at all) is refused with
// "the file is read-only". Once renamed the folder is synced, so the new
// file outlives a crash. The temporary file is named after the target,
// "NAME.saving-" and six letters or digits. On failure the old file is
// untouched, the temporary file is removed and *error (when given) holds
// the reason.
bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* error);

// Opens a regular file for reading: the descriptor, or minus the errno of
// what failed (EISDIR, or EINVAL for a file that is not a regular one, which
// is never opened).
int OpenRegularFile(const std::string& path);

// A name from a file that stays inside the folder it is put under: not
// empty, not absolute, and no part of it is "..".
bool IsRelativeInside(const std::string& name);

// The path names a symbolic link (dangling or not).
bool IsSymlink(const std::string& path);

// The folder holding `path`, with every link in it resolved, lies inside the
// real `dir` (or is it). False when either cannot be resolved.
bool ParentResolvesInside(const std::string& path, const std::string& dir);

// A folder named by the player (the level directory) that stays among the
// game's folders: relative, no part of it "..", and it leads, links
// resolved, into the working directory or into the game's "data" folder
// (which may be installed elsewhere and linked in). A folder not made yet is
// judged by the part of its path that exists.
bool StaysInsideGameFolders(const std::string& dir);

// Removes the writer's own temporary files that a write cut short (the game
// killed in the middle of a save) left in `folder`, and nothing else: regular
// files named after a file the game writes there (`is_target` is given that
// file's name, without the folder) followed by the writer's mark and six
// letters or digits. Returns the names of those removed.
std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder,
                                                   const std::function<bool(const std::string&)>& is_target);

#endif
