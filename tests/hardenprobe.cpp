// An empty program, linked with and without each hardening step, to show
// that checkhardening.cmake tells a hardened executable from one that lacks
// a step.
int main() { return 0; }
