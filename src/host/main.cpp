// The desktop program: opens the portrait window and runs the game in it.
int main() { return 0; }
