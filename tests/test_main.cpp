// Every test runs headless in a fresh temporary working directory of its
// own, because the game reads and writes files relative to it: a data link
// or a file one test leaves behind never reaches the next, even when many
// tests run in one process.
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "platform/framerate.h"

namespace {

void RemoveTree(const std::string& dir)
{
	const std::string cleanup = "rm -rf '" + dir + "'";
	if (system(cleanup.c_str()) != 0) {
		fprintf(stderr, "could not remove %s\n", dir.c_str());
	}
}

class FreshDirectoryPerTest : public testing::EmptyTestEventListener {
public:
	explicit FreshDirectoryPerTest(std::string base) : base_(std::move(base)) {}

	void OnTestStart(const testing::TestInfo&) override
	{
		std::string pattern = base_ + "/test_XXXXXX";
		if (!mkdtemp(&pattern[0]) || chdir(pattern.c_str()) != 0) {
			fprintf(stderr, "cannot make a temporary working directory\n");
			abort();
		}
		dir_ = pattern;
		// Tests drive the clock themselves; the pacing's own tests switch it on.
		Framerate.MinPassMs = 0;
	}
	void OnTestEnd(const testing::TestInfo&) override
	{
		if (chdir(base_.c_str()) != 0) {
			abort();
		}
		RemoveTree(dir_);
	}

private:
	std::string base_;
	std::string dir_;
};

}  // namespace

int main(int argc, char** argv)
{
	setenv("SDL_VIDEODRIVER", "dummy", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);

	char dir_template[] = "/tmp/qb_test_XXXXXX";
	const char* dir = mkdtemp(dir_template);
	if (!dir || chdir(dir) != 0) {
		fprintf(stderr, "cannot make a temporary working directory\n");
		return 1;
	}
	testing::InitGoogleTest(&argc, argv);
	testing::UnitTest::GetInstance()->listeners().Append(new FreshDirectoryPerTest(dir));
	const int result = RUN_ALL_TESTS();
	RemoveTree(dir);
	return result;
}
