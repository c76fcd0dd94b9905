/*
 * Turns a stream or a file into numbered lines, then cleans and splits them for the parsers. Both
 * readers feed 64 KB chunks to one cLineSplitter, which calls the handler as soon as a line feed
 * arrives, so the lines before an over-long one are already handled when reading stops.
 * CleanTextLine decides for one raw line whether it counts, and ReadTextLines joins the two steps
 * for streams. SplitTokens knows only the blank as a separator and so relies on the cleaning
 * having replaced the tabs.
 */
#include "platform/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/files.h"

const cTextLineRules PreferencesLineRules = {499, 4, false};
const cTextLineRules LevelLineRules = {499, 5, true};
const cTextLineRules WorldListLineRules = {499, 5, true};
const cTextLineRules WorldLineRules = {999, 4, true};
const cTextLineRules SavegameLineRules = {999, 5, true};

namespace {

// Cuts the text it is fed into lines as it comes, holding no more than the
// limit of one line: a line longer than that ends the reading there, however
// much of it (or of the file) is still to come.
class cLineSplitter {
public:
	// The handler is kept by reference and must outlive the splitter.
	cLineSplitter(const cTextLineRules& rules, const TextLineHandler& on_line)
		: limit_(static_cast<size_t>(rules.max_length)), on_line_(on_line)
	{
		line_.reserve(std::min<size_t>(limit_ + 1, 1024));
	}

	// False once an over-long line has ended the reading.
	bool Feed(const char* data, size_t size)
	{
		const char* end = data + size;
		while (data < end) {
			const char* feed = static_cast<const char*>(memchr(data, '\n', static_cast<size_t>(end - data)));
			const size_t part = static_cast<size_t>((feed ? feed : end) - data);
			// Counts what earlier chunks left in line_, so a line cut by a chunk border is
			// measured whole: at limit 499, 300 held and 199 new characters pass, 200 end the
			// reading.
			if (line_.size() + part > limit_) {
				return false;
			}
			line_.append(data, part);
			// The unfinished rest stays in line_, and the next Feed goes on from there.
			if (!feed) {
				break;
			}
			on_line_(line_, line_number_);
			++line_number_;
			line_.clear();
			data = feed + 1;
		}
		return true;
	}

	// The last line, when the text does not end with a line feed.
	void Finish()
	{
		// Empty after a closing line feed, so "a\n" gives one line and not a second, empty one.
		if (!line_.empty()) {
			on_line_(line_, line_number_);
		}
	}

	int line_number() const { return line_number_; }

private:
	size_t limit_;
	const TextLineHandler& on_line_;
	std::string line_;
	int line_number_ = 0;
};

const size_t kReadChunk = 64 * 1024;

}  // namespace

bool ReadRawTextLines(std::istream& in, const cTextLineRules& rules, const TextLineHandler& on_line,
                      int* stopped_at)
{
	cLineSplitter lines(rules, on_line);
	std::vector<char> buffer(kReadChunk);
	while (in) {
		in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
		// The last, short read sets the stream's fail state but still delivers bytes; gcount tells
		// how many, and they are fed before the loop ends.
		const std::streamsize n = in.gcount();
		if (n <= 0) {
			break;
		}
		if (!lines.Feed(buffer.data(), static_cast<size_t>(n))) {
			if (stopped_at) {
				*stopped_at = lines.line_number();
			}
			return false;
		}
	}
	lines.Finish();
	return true;
}

int ReadTextFileLines(const std::string& path, const cTextLineRules& rules, const TextLineHandler& on_line,
                      int* stopped_at)
{
	if (stopped_at) {
		*stopped_at = -1;
	}
	const int fd = OpenRegularFile(path);
	if (fd < 0) {
		return -fd;
	}
	cLineSplitter lines(rules, on_line);
	std::vector<char> buffer(kReadChunk);
	int code = 0;
	for (;;) {
		const ssize_t n = read(fd, buffer.data(), buffer.size());
		if (n < 0) {
			// A signal interrupted the call before it read anything: try again.
			if (errno == EINTR) {
				continue;
			}
			// Kept before close, which may change errno. Finish is not called here, so a line cut
			// off by the error never reaches the handler.
			code = errno;
			break;
		}
		if (n == 0) {
			lines.Finish();
			break;
		}
		if (!lines.Feed(buffer.data(), static_cast<size_t>(n))) {
			if (stopped_at) {
				*stopped_at = lines.line_number();
			}
			// An over-long line is no error: the code stays 0 and only *stopped_at tells of it.
			break;
		}
	}
	close(fd);
	return code;
}

const char* const NUL_LINE_MESSAGE = "the line holds a NUL character";

bool CleanTextLine(const std::string& raw, const cTextLineRules& rules, std::string& cleaned, bool* bad)
{
	if (bad) {
		*bad = false;
	}
	// Both tests look at the line as read: a "#" after blanks is no comment.
	if (raw.size() <= static_cast<size_t>(rules.skip_up_to) || raw[0] == '#') {
		return false;
	}
	if (raw.find('\0') != std::string::npos) {
		if (bad) {
			*bad = true;
		}
		return false;
	}
	cleaned.clear();
	cleaned.reserve(raw.size());
	for (char c : raw) {
		if (c == '\r') {
			continue;
		}
		cleaned += (c == '\t') ? ' ' : c;
	}
	const size_t last = cleaned.find_last_not_of(' ');
	// A line of blanks alone is erased whole and still returns true, with an empty text.
	cleaned.erase(last == std::string::npos ? 0 : last + 1);
	if (rules.trim_start) {
		cleaned.erase(0, cleaned.find_first_not_of(' '));
	}
	return true;
}

bool ReadTextLines(std::istream& in, const cTextLineRules& rules, const TextLineHandler& on_line)
{
	std::string cleaned;
	// One buffer serves every line, so the handler must copy what it wants to keep after it
	// returns.
	return ReadRawTextLines(in, rules, [&](const std::string& raw, int line_number) {
		if (CleanTextLine(raw, rules, cleaned)) {
			on_line(cleaned, line_number);
		}
	});
}

std::vector<std::string> SplitTokens(const std::string& line, bool repeat_last)
{
	std::vector<std::string> tokens;
	size_t start = 0;
	for (;;) {
		const size_t blank = line.find(' ', start);
		if (blank == std::string::npos) {
			tokens.push_back(line.substr(start));
			break;
		}
		tokens.push_back(line.substr(start, blank - start));
		start = blank + 1;
	}
	if (repeat_last) {
		// The loop has pushed at least one token, so back() is valid: "a b" gives "a", "b", "b".
		tokens.push_back(tokens.back());
	}
	return tokens;
}

std::string MessageExcerpt(const std::string& text, size_t limit)
{
	if (text.size() <= limit) {
		return text;
	}
	return text.substr(0, limit) + "...";
}
