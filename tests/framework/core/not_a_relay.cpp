// A library that sits where the logging dispatcher is expected but does not export its table.
extern "C" __attribute__((visibility("default"))) int not_a_log_relay() {
    return 0;
}
