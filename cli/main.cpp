/*
 * Prints one fixed notice and exits with success, ignoring its arguments.
 */
#include <cstdio>

int main(int, char**)
{
    std::puts("Burrowburst: the command-line tools are being built.");
    return 0;
}
