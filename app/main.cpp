// askprice: creates account sets and opens the price-inquiry bill on them.
#include "Commands.h"

int main(int argc, char** argv) {
    return askprice::Main(argc, argv);
}
