// switchyard: the game's entry point.
#include <cstdio>

int main(int, char**) {
    std::puts("switchyard");
    return 0;
}
