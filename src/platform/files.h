// Writing files safely, and the path tests that keep writes inside the game's
// own folders.
#ifndef QB_PLATFORM_FILES_H
#define QB_PLATFORM_FILES_H

#include <string>

// The one way the game writes a file: the whole text goes into a temporary
// file beside the target, which is then renamed over it, so a full disk or a
// crash never leaves a half-written file. The new file gets the old one's
// permissions (0644 for a new one). A target that is a link is replaced by
// the file, never written through. A file the user may not write (no write
// bit for them; for root, none at all) is refused with "the file is
// read-only". On failure the old file is untouched, the
// temporary file is removed and *error (when given) holds the reason.
bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* error);

// Reads a regular file whole into *text; 0, or the errno of what failed
// (EISDIR, or EINVAL for a file that is not a regular one, is never opened).
int ReadWholeFile(const std::string& path, std::string* text);

// A name from a file that stays inside the folder it is put under: not
// empty, not absolute, and no part of it is "..".
bool IsRelativeInside(const std::string& name);

// The path names a symbolic link (dangling or not).
bool IsSymlink(const std::string& path);

// The folder holding `path`, with every link in it resolved, lies inside the
// real `dir` (or is it). False when either cannot be resolved.
bool ParentResolvesInside(const std::string& path, const std::string& dir);

#endif
