// Every include of src/ goes to the file's own folder or to a layer below it,
// but for the exceptions src/layers.txt keeps.
#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Must be an absolute path: test_main.cpp moves each test into a temporary directory before it
// starts, so a relative one would find nothing.
const std::string kSrc = std::string(QB_SOURCE_DIR) + "/src";

struct Layers {
	std::map<std::string, int> rank;  // the top layer has the highest rank
	std::set<std::pair<std::string, std::string>> kept;
};

// A missing layers.txt reads as no lines and gives an empty rank, which the test asserts against.
// Words past those a line needs are ignored, as is a line of another kind.
Layers ReadLayers()
{
	Layers layers;
	std::vector<std::string> order;
	std::ifstream in(kSrc + "/layers.txt");
	std::string line;
	while (std::getline(in, line)) {
		std::istringstream words(line);
		std::string kind, from, to;
		words >> kind >> from;
		if (kind == "layer") {
			order.push_back(from);
		} else if (kind == "keep" && words >> to) {
			layers.kept.insert({from, to});
		}
	}
	// The file lists layers from the top down: of three, the first gets rank 3 and the last 1. Two
	// folders therefore never share a rank.
	for (size_t i = 0; i < order.size(); ++i) {
		layers.rank[order[i]] = static_cast<int>(order.size() - i);
	}
	return layers;
}

void ListSources(const std::string& dir, const std::string& rel, std::vector<std::string>* files)
{
	DIR* d = opendir(dir.c_str());
	// Leaves the list as it was; the callers assert that it is not empty.
	if (!d) {
		return;
	}
	while (dirent* e = readdir(d)) {
		const std::string name = e->d_name;
		if (name == "." || name == "..") {
			continue;
		}
		const std::string path = dir + "/" + name;
		// Carries no leading slash, so that FolderOf finds the folder's name before the first one.
		const std::string relpath = rel.empty() ? name : rel + "/" + name;
		if (e->d_type == DT_DIR) {
			ListSources(path, relpath, files);
		} else if (name.size() > 2 && (name.substr(name.size() - 2) == ".h" || name.substr(name.size() - 4) == ".cpp")) {
			files->push_back(relpath);
		}
	}
	closedir(d);
}

// The folder of a path below src/, empty for a file in src/ itself.
std::string FolderOf(const std::string& relpath)
{
	// Only the first folder counts: "a/b/c.h" belongs to "a".
	const size_t slash = relpath.find('/');
	return slash == std::string::npos ? std::string() : relpath.substr(0, slash);
}

}  // namespace

TEST(Layers, NoIncludeGoesUp)
{
	const Layers layers = ReadLayers();
	ASSERT_FALSE(layers.rank.empty()) << "src/layers.txt lists no layer";
	std::vector<std::string> files;
	ListSources(kSrc, "", &files);
	ASSERT_FALSE(files.empty());

	// The kept pairs that some upward include needed. The rest are reported at the end, as is a
	// pair that points downwards, since it needs no exception.
	std::set<std::pair<std::string, std::string>> used;
	std::string faults;
	for (const std::string& file : files) {
		const std::string from = FolderOf(file);
		if (from.empty()) {
			continue;  // the entry point stands above every layer
		}
		// Also lets rank.at(from) below rely on the entry being there.
		if (!layers.rank.count(from)) {
			faults += file + ": its folder is in no layer of src/layers.txt\n";
			continue;
		}
		std::ifstream in(kSrc + "/" + file);
		std::string line;
		int number = 0;
		while (std::getline(in, line)) {
			++number;
			const size_t hash = line.find_first_not_of(" \t");
			if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) {
				continue;
			}
			const size_t open = line.find('"');
			// Without an opening quote close becomes npos too, so one check covers both.
			const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
			if (close == std::string::npos) {
				continue;  // a system header
			}
			const std::string target = FolderOf(line.substr(open + 1, close - open - 1));
			// A quoted name without a folder passes, as does the file's own folder.
			if (target.empty() || target == from) {
				continue;
			}
			const auto rank = layers.rank.find(target);
			if (rank == layers.rank.end()) {
				faults += file + ":" + std::to_string(number) + ": includes " + target + "/, which is in no layer\n";
			} else if (rank->second > layers.rank.at(from)) {
				if (layers.kept.count({from, target})) {
					used.insert({from, target});
				} else {
					faults += file + ":" + std::to_string(number) + ": " + from + "/ includes " + target +
					          "/, a layer above it\n";
				}
			}
		}
	}
	for (const auto& keep : layers.kept) {
		if (!used.count(keep)) {
			faults += "src/layers.txt keeps " + keep.first + " -> " + keep.second + ", which no include needs\n";
		}
	}
	EXPECT_EQ(faults, "");
}

namespace {

// The includes of a file in the order .clang-format gives them: the file's own
// header alone first, then the angle-bracket headers, then the project's, each
// group sorted and set apart by a blank line. Returns what differs, or "".
std::string IncludeOrderFault(const std::string& relpath, const std::string& path)
{
	std::ifstream in(path);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line)) {
		lines.push_back(line);
	}
	// first stays at lines.size() when no line starts with an include.
	size_t first = lines.size(), last = 0;
	for (size_t i = 0; i < lines.size(); ++i) {
		if (lines[i].compare(0, 8, "#include") == 0) {
			first = std::min(first, i);
			last = i;
		}
	}
	if (first == lines.size()) {
		return "";
	}
	std::string stem = relpath.substr(relpath.rfind('/') + 1);
	const bool source = stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".cpp") == 0;
	stem = stem.substr(0, stem.rfind('.'));
	std::vector<std::string> own, system, project, found;
	for (size_t i = first; i <= last; ++i) {
		if (lines[i].empty()) {
			// Blank lines are kept, so a missing, doubled or misplaced one makes found differ from
			// wanted.
			found.push_back("");
			continue;
		}
		// Even a comment or an #if between the first and last include ends the check here. Lines
		// count from 1 in the message, so index 4 is reported as 5.
		if (lines[i].compare(0, 8, "#include") != 0) {
			return relpath + ":" + std::to_string(i + 1) + ": something other than an include among the includes";
		}
		found.push_back(lines[i]);
		const size_t quote = lines[i].find('"');
		const std::string name =
		    quote == std::string::npos ? std::string() : lines[i].substr(quote + 1, lines[i].rfind('"') - quote - 1);
		// Holds without a slash too: npos + 1 wraps to 0, so for "game.h" the start is 0 and the
		// length 4, giving "game".
		const std::string name_stem = name.substr(name.rfind('/') + 1, name.rfind('.') - name.rfind('/') - 1);
		// Only a .cpp file's very first include can be its own header, matched by name without
		// regard to folder. Further down, it is sorted among the project's.
		if (source && own.empty() && i == first && !name.empty() && name_stem == stem) {
			own.push_back(lines[i]);
		} else if (quote == std::string::npos) {
			system.push_back(lines[i]);
		} else {
			project.push_back(lines[i]);
		}
	}
	std::vector<std::string> wanted;
	for (std::vector<std::string>* group : {&own, &system, &project}) {
		if (group->empty()) {
			continue;
		}
		// Sorts whole lines by byte value, so capitals come before small letters. Duplicates stay
		// and are no fault.
		std::sort(group->begin(), group->end());
		// Only a group that follows another gets a blank line before it, so an empty group leaves
		// no gap.
		if (!wanted.empty()) {
			wanted.push_back("");
		}
		wanted.insert(wanted.end(), group->begin(), group->end());
	}
	if (found == wanted) {
		return "";
	}
	std::string text = relpath + ": the includes should read\n";
	for (const std::string& w : wanted) {
		text += "  " + w + "\n";
	}
	return text;
}

}  // namespace

TEST(Layers, IncludesInTheProjectsOrder)
{
	// Files in order add an empty string, so one run reports the faults of both trees together.
	std::string faults;
	for (const std::string& top : {std::string("src"), std::string("tests")}) {
		std::vector<std::string> files;
		ListSources(std::string(QB_SOURCE_DIR) + "/" + top, "", &files);
		ASSERT_FALSE(files.empty()) << top;
		for (const std::string& file : files) {
			faults += IncludeOrderFault(top + "/" + file, std::string(QB_SOURCE_DIR) + "/" + top + "/" + file);
		}
	}
	EXPECT_EQ(faults, "");
}
