#include "cardtool/CardTool.h"

#include <iostream>

int main(int argc, char** argv) {
    return driver::RunCardTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
