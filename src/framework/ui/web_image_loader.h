#pragma once
// QZGLoader: lets every UI image loader show pictures from the web. An address that starts with "http"
// is fetched through the web-request helper with caching; any other outside address leaves the loader
// empty. An answer that arrives after the loader was disposed or given another address is dropped.

class QZGLoader {
public:
    /// Installs the loading of outside addresses in the running UI.
    static void install();
};
