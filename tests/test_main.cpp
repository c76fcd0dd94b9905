// Every test process runs headless in a fresh temporary working directory,
// because the game reads and writes files relative to it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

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
	const int result = RUN_ALL_TESTS();
	std::string cleanup = std::string("rm -rf '") + dir + "'";
	if (system(cleanup.c_str()) != 0) {
		fprintf(stderr, "could not remove %s\n", dir);
	}
	return result;
}
