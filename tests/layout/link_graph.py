"""What each source folder links, as the configure step wrote it from the folders' CMakeLists.txt.

The file (build/<preset>/layout/link-graph.json, see cmake/LinkGraph.cmake) maps each folder that
makes libraries or programs to its targets, the folders of the project's targets they link, and the
Qt modules they link.
"""
import json


class LinkGraph:
    def __init__(self, path):
        with open(path, encoding="utf-8") as source:
            self.folders = json.load(source)

    def links(self, folder):
        return self.folders[folder]["links"]

    def targets(self, folder):
        """The folder's targets by name, each with its type (STATIC_LIBRARY, EXECUTABLE, ...)."""
        return self.folders[folder]["targets"]

    def folder_of(self, path):
        """The deepest folder of the graph holding `path` (relative to the root), or None."""
        best = None
        for folder in self.folders:
            if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
                best = folder
        return best

    def below(self, folder):
        """The folder and every folder its targets link, directly or through others."""
        seen, todo = {folder}, [folder]
        while todo:
            for linked in self.links(todo.pop()):
                if linked not in seen:
                    seen.add(linked)
                    todo.append(linked)
        return seen

    def qt_modules(self, folder):
        """The Qt modules the folder's targets reach, directly or through the folders they link."""
        return {module for f in self.below(folder) for module in self.folders[f]["qt"]}

    def qt_free(self, folder):
        return not self.qt_modules(folder)

    def qt_core_only(self, folder):
        return self.qt_modules(folder) == {"Core"}
