#include "platform/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool WriteFileReplacing(const std::string& path, const std::string& text, std::string* error)
{
	if (path.empty()) {
		SetError(error, ENOENT);
		return false;
	}
	if (!MayReplace(path, error)) {
		return false;
	}
	std::string temp = path + ".XXXXXX";
	const int fd = mkstemp(&temp[0]);
	if (fd < 0) {
		SetError(error, errno);
		return false;
	}
	// mkstemp makes the file private: give it the old file's rights, or the usual ones.
	struct stat old_file;
	const bool had_old = stat(path.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode);
	int code = 0;
	if (fchmod(fd, had_old ? (old_file.st_mode & 07777) : 0644) != 0) {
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
	return true;
}

int ReadWholeFile(const std::string& path, std::string* text)
{
	struct stat st;
	if (stat(path.c_str(), &st) != 0) {
		return errno;
	}
	if (!S_ISREG(st.st_mode)) {
		return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
	}
	const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
	if (fd < 0) {
		return errno;
	}
	text->clear();
	char buffer[4096];
	for (;;) {
		const ssize_t n = read(fd, buffer, sizeof(buffer));
		if (n < 0) {
			if (errno == EINTR) {
				continue;
			}
			const int code = errno;
			close(fd);
			return code;
		}
		if (n == 0) {
			break;
		}
		text->append(buffer, static_cast<size_t>(n));
	}
	close(fd);
	return 0;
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

bool ParentResolvesInside(const std::string& path, const std::string& dir)
{
	const size_t slash = path.find_last_of('/');
	const std::string parent = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
	std::string real_parent;
	std::string real_dir;
	if (!Resolve(parent, &real_parent) || !Resolve(dir, &real_dir)) {
		return false;
	}
	if (real_parent == real_dir) {
		return true;
	}
	const std::string prefix = real_dir == "/" ? real_dir : real_dir + "/";
	return real_parent.compare(0, prefix.size(), prefix) == 0;
}
