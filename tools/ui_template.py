"""A small writer of UI template documents (the JSON the engine's template loader reads).

Objects are laid out as rectangles inside their parents: anchors, pivot, size delta and an anchored
position, from which the writer works out each local position as the engine keeps it.
"""
import copy
import json


def ref(component_id):
    return {"$ref": component_id}


def call(target, operation):
    """A scene-bound callback list with one binding."""
    return {"bindings": [{"target": ref(target), "operation": operation, "argument": None}]}


def showcase_scene(window):
    """A test scene that shows the window (by its type name) over a plain camera."""
    camera = {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "id": 2, "fields": {
                  "orthographic": True, "orthographicSize": 5, "backgroundColor": [0.45, 0.62, 0.78, 1]}}]}
    showcase = {"id": 3, "name": "Showcase", "components": [
        {"type": "WindowShowcase", "id": 4, "fields": {"_window": window}}]}
    return '{"objects": [\n' + ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in [camera, showcase]) + "\n]}\n"


class Node:
    def __init__(self, doc, name, parent, anchor_min, anchor_max, pivot, size, pos, active):
        self.doc = doc
        self.id = doc.take()
        self.rect = doc.take()
        parent_size = parent.size if parent else doc.screen
        parent_pivot = parent.pivot if parent else (0.5, 0.5)
        self.size = tuple((anchor_max[i] - anchor_min[i]) * parent_size[i] + size[i] for i in range(2))
        self.pivot = pivot
        anchor_at = [(anchor_min[i] + (anchor_max[i] - anchor_min[i]) * pivot[i]) * parent_size[i] for i in range(2)]
        local = [anchor_at[i] + pos[i] - parent_pivot[i] * parent_size[i] for i in range(2)]
        self.record = {"id": self.id, "name": name, "parent": parent.id if parent else 0, "active": active,
                       "layer": 5, "tag": "Untagged",
                       "components": [{"type": "RectTransform", "id": self.rect, "fields": {
                           "_anchorMin": list(anchor_min), "_anchorMax": list(anchor_max), "_pivot": list(pivot),
                           "_sizeDelta": list(size)}}]}
        if any(abs(v) > 1e-6 for v in local):
            self.record["transform"] = {"position": [round(local[0], 3), round(local[1], 3), 0]}
        doc.objects.append(self.record)

    def add(self, kind, **fields):
        """Adds a component; returns its id."""
        component_id = self.doc.take()
        self.record["components"].append({"type": kind, "id": component_id, "fields": fields})
        return component_id

    def child(self, name, anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), size=(0, 0), pos=(0, 0),
              active=True):
        return Node(self.doc, name, self, anchor_min, anchor_max or anchor_min, pivot, size, pos, active)

    def fill(self, name, inset=0, active=True):
        """A child stretched over this one, `inset` pixels in from each edge."""
        return self.child(name, (0, 0), (1, 1), size=(-2 * inset, -2 * inset), active=active)

    def image(self, colour=(1, 1, 1, 1), sprite=None, raycast=False, **extra):
        fields = {"_color": list(colour), "_raycastTarget": raycast}
        if sprite:
            fields["_sprite"] = sprite
        fields.update(extra)
        return self.add("Image", **fields)

    def text(self, text="", size=40, colour=(1, 1, 1, 1), align=4, key=None, outlined=True, **extra):
        text_id = self.add("Text", _text=text, _fontSize=size, _alignment=align, _color=list(colour),
                           _raycastTarget=False, **extra)
        if key:
            self.add("TextUiLocalizer", _key=key, _text=ref(text_id), _outlined=outlined)
        return text_id

    def button(self, target, operation):
        return self.add("Button", onClick=call(target, operation))


class Document:
    def __init__(self, screen=(1080, 1920)):
        self.objects = []
        self.screen = screen
        self._next = 1

    def take(self):
        value = self._next
        self._next += 1
        return value

    def root(self, name, anchor_min=(0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), size=(0, 0), pos=(0, 0)):
        return Node(self, name, None, anchor_min, anchor_max, pivot, size, pos, True)

    def window(self, name):
        """A window's root: its own canvas over the whole screen."""
        node = self.root(name)
        node.add("Canvas", _renderMode=0, _sortingOrder=0, _scaleMode=1, _referenceResolution=[1080, 1920],
                 _screenMatchMode=1, _matchWidthOrHeight=0)
        return node

    def embed(self, template, parent_id):
        """The objects of a template document written in under `parent_id`, with new ids;
        returns the new root's id and the map from the template's ids to the new ones."""
        mapping = {}
        for o in template["objects"]:
            mapping[o["id"]] = self.take()
            for c in o.get("components", []):
                mapping[c["id"]] = self.take()

        def remap(value):
            if isinstance(value, dict):
                if set(value) == {"$ref"}:
                    return {"$ref": mapping.get(value["$ref"], value["$ref"])}
                return {k: remap(v) for k, v in value.items()}
            if isinstance(value, list):
                return [remap(v) for v in value]
            return value

        root_id = None
        for o in template["objects"]:
            copy_o = copy.deepcopy(o)
            copy_o["id"] = mapping[o["id"]]
            copy_o["parent"] = mapping[o["parent"]] if o["parent"] else parent_id
            if not o["parent"]:
                root_id = copy_o["id"]
            for c in copy_o.get("components", []):
                c["id"] = mapping[c["id"]]
                if "fields" in c:
                    c["fields"] = remap(c["fields"])
            self.objects.append(copy_o)
        return root_id, mapping

    def write(self, path):
        lines = ",\n".join("  " + json.dumps(o, ensure_ascii=False) for o in self.objects)
        with open(path, "w", encoding="utf-8") as out:
            out.write('{"objects": [\n' + lines + "\n]}\n")


def currency_panel(doc, parent, template):
    """The shared wallet template (its parsed document) written in under `parent`, stretched
    over it with its bars centred; returns its CurrencyPanel's id."""
    panel_root, mapping = doc.embed(template, parent.id)
    panel = None
    for o in doc.objects:
        if o["id"] not in mapping.values():
            continue
        # The panel fills the holder, and its bars and flights fill the panel: each sits at its
        # parent's centre, which lies (0.5 - pivot) of the holder's size from the holder's pivot.
        if o["id"] == panel_root:
            o["transform"] = {"position": [(0.5 - parent.pivot[i]) * parent.size[i] for i in range(2)] + [0]}
        else:
            o.pop("transform", None)
        for c in o["components"]:
            if o["id"] == panel_root and c["type"] == "RectTransform":
                c["fields"].update(_anchorMin=[0, 0], _anchorMax=[1, 1], _pivot=[0.5, 0.5], _sizeDelta=[0, 0])
            elif c["type"] == "HorizontalLayoutGroup":
                c["fields"]["_childAlignment"] = 4
            elif c["type"] == "CurrencyPanel":
                panel = c["id"]
    return panel
