#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static const char* const GAME_DATA_DIR = "data";

// What the writer puts between a file's name and the six characters of its
// temporary file's name.
static const char* const TEMPORARY_MARK = ".saving-";

static void SetError(std::string* error, int code)
{
	if (error) {
		*error = strerror(code);
	}
}

// A file the user running the game may not write is not replaced, though the
// rename beside it would succeed: its read-only mark is kept. Root may write
// what any user may; a file without a single write bit is read-only to it too.
static bool MayReplace(const std::string& path, std::string* error)
{
	struct stat target;
	if (lstat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) {
		return true;
	}
	const bool writable = geteuid() == 0 ? (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0
	                                     : faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
	if (!writable && error) {
		*error = "the file is read-only";
	}
	return writable;
}

// The folder's entry of a renamed file reaches the disk only with the
// folder: without this a crash can bring the old file back. The file is in
// place by now, so a folder that cannot be synced changes nothing.
static void SyncFolderOf(const std::string& path)
{
	const size_t slash = path.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
	const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd >= 0) {
		fsync(fd);
		close(fd);
	}
}

bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* error)
{
	if (path.empty()) {
		SetError(error, ENOENT);
		return false;
	}
	if (!MayReplace(path, error)) {
		return false;
	}
	std::string temp = path + TEMPORARY_MARK + "XXXXXX";
	const int fd = mkstemp(&temp[0]);
	if (fd < 0) {
		SetError(error, errno);
		return false;
	}
	// mkstemp makes the file private: give it the old file's rights, or the
	// usual ones. A link's target lends it nothing (the link is replaced),
	// and no file the game writes is set-user-ID or set-group-ID.
	struct stat old_file;
	const bool had_old = lstat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode);
	int code = 0;
	if (fchmod(fd, had_old ? (old_file.st_mode & 07777 & ~(S_ISUID | S_ISGID)) : 0644) != 0) {
		code = errno;
	}
	size_t done = 0;
	while (code == 0 && done < text.size()) {
		const ssize_t n = write(fd, text.data() + done, text.size() - done);
		if (n < 0) {
			if (errno == EINTR) {
				continue;
			}
			code = errno;
		} else if (n == 0) {
			code = EIO;
		} else {
			done += static_cast<size_t>(n);
		}
	}
	if (code == 0 && fsync(fd) != 0) {
		code = errno;
	}
	if (close(fd) != 0 && code == 0) {
		code = errno;
	}
	if (code == 0 && rename(temp.c_str(), path.c_str()) != 0) {
		code = errno;
	}
	if (code != 0) {
		unlink(temp.c_str());
		SetError(error, code);
		return false;
	}
	SyncFolderOf(path);
	return true;
}

int OpenRegularFile(const std::string& path)
{
	struct stat st;
	if (stat(path.c_str(), &st) != 0) {
		return -errno;
	}
	if (!S_ISREG(st.st_mode)) {
		return S_ISDIR(st.st_mode) ? -EISDIR : -EINVAL;
	}
	// Non-blocking, and tested again once open: a fifo put in the file's
	// place after the test must not stall the game either.
	const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0) {
		return -errno;
	}
	if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
		close(fd);
		return -EINVAL;
	}
	return fd;
}

bool IsRelativeInside(const std::string& name)
{
	if (name.empty() || name[0] == '/') {
		return false;
	}
	size_t start = 0;
	while (start <= name.size()) {
		size_t end = name.find('/', start);
		if (end == std::string::npos) {
			end = name.size();
		}
		// Only a whole part counts: "a/../b" fails, "a/..b" passes.
		if (end - start == 2 && name.compare(start, 2, "..") == 0) {
			return false;
		}
		start = end + 1;
	}
	return true;
}

bool IsSymlink(const std::string& path)
{
	struct stat st;
	return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

static bool Resolve(const std::string& path, std::string* resolved)
{
	char buffer[PATH_MAX];
	if (!realpath(path.c_str(), buffer)) {
		return false;
	}
	*resolved = buffer;
	return true;
}

// The real path of `real` is `real_dir` or lies under it.
static bool RealInside(const std::string& real, const std::string& real_dir)
{
	if (real == real_dir) {
		return true;
	}
	const std::string prefix = real_dir == "/" ? real_dir : real_dir + "/";
	return real.compare(0, prefix.size(), prefix) == 0;
}

bool ParentResolvesInside(const std::string& path, const std::string& dir)
{
	const size_t slash = path.find_last_of('/');
	const std::string parent = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
	std::string real_parent;
	std::string real_dir;
	if (!Resolve(parent, &real_parent) || !Resolve(dir, &real_dir)) {
		return false;
	}
	return RealInside(real_parent, real_dir);
}

bool StaysInsideGameFolders(const std::string& dir)
{
	if (!IsRelativeInside(dir)) {
		return false;
	}
	// The deepest part of the path that exists decides where it leads: the
	// rest can only go further down, having no "..".
	std::string existing = dir;
	while (!existing.empty()) {
		struct stat st;
		if (lstat(existing.c_str(), &st) == 0) {
			break;
		}
		const size_t slash = existing.find_last_of('/');
		existing = slash == std::string::npos ? std::string() : existing.substr(0, slash);
	}
	if (existing.empty()) {
		existing = ".";
	}
	std::string real;
	std::string real_here;
	if (!Resolve(existing, &real) || !Resolve(".", &real_here)) {
		return false;
	}
	if (RealInside(real, real_here)) {
		return true;
	}
	// The game's data may be installed elsewhere and linked in.
	std::string real_data;
	return Resolve(GAME_DATA_DIR, &real_data) && RealInside(real, real_data);
}

std::vector<std::string> RemoveStaleTemporaryFiles(const std::string& folder,
                                                   const std::function<bool(const std::string&)>& is_target)
{
	std::vector<std::string> removed;
	DIR* dir = opendir(folder.c_str());
	if (!dir) {
		return removed;
	}
	const size_t mark = strlen(TEMPORARY_MARK);
	while (const dirent* entry = readdir(dir)) {
		const std::string name = entry->d_name;
		if (name.size() <= mark + 6) {
			continue;
		}
		const size_t base = name.size() - mark - 6;
		if (name.compare(base, mark, TEMPORARY_MARK) != 0) {
			continue;
		}
		bool random_part = true;
		for (size_t i = base + mark; i < name.size(); ++i) {
			random_part = random_part && isalnum(static_cast<unsigned char>(name[i]));
		}
		struct stat st;
		if (!random_part || !is_target(name.substr(0, base)) ||
		    fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
			continue;
		}
		if (unlinkat(dirfd(dir), name.c_str(), 0) == 0) {
			removed.push_back(name);
		}
	}
	closedir(dir);
	return removed;
}
