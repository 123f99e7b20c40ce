// The entry point of a link check (bowling_links_alone); it is built, never run.
int main() {
    return 0;
}
