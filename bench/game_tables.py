"""The battle's names and numbers as the game's own tables hold them, read from zorgaly-tables,
so that no script of the benchmarks restates them."""

import functools
import json
import subprocess


class GameTables:
    def __init__(self, tool):
        self.tool = str(tool)
        self.facts = json.loads(subprocess.run([self.tool], stdout=subprocess.PIPE, check=True).stdout)

    def __getitem__(self, key):
        return self.facts[key]

    @functools.lru_cache(maxsize=None)
    def flight(self, timer, left, top):
        """(ticks, rest_left, rest_top) of the flight `timer` runs from (left, top), in twips."""
        out = subprocess.run([self.tool, "flight", timer, str(left), str(top)], stdout=subprocess.PIPE,
                             check=True).stdout.split()
        return int(out[0]), float(out[1]), float(out[2])
