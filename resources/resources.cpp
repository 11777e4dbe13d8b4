// The resources themselves are registered by the objects that
// qt_add_resources attaches to this library; this file only gives the
// library a translation unit of its own.
namespace velmora {
int resourcesLinked() {
    return 1;
}
} // namespace velmora
