// A program of one library, every object of it, and the libraries below it alone: that it links shows the
// library needs nothing above it.
int main() {
    return 0;
}
