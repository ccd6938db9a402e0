#include "Space_Atlas/app/SpaceAtlasProgram.h"

int main(int argc, char** argv)
{
    return SpaceAtlasProgram::run(argc, argv, { .readFeeds = SPACE_ATLAS_PROMOTION_FEEDS != 0 });
}
