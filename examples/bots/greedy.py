#!/usr/bin/env python3
"""A greedy player for hexclash's bot protocol (docs/PROTOCOL.md), standard library only. It wins
Level_01 against the easy bot:

    build/hexclash sim --scene Level_01 --difficulty easy --player stdio --player-cmd "python3 examples/bots/greedy.py"

At each state line it plans, for every node of its own that can send, one move:
  1. take a node next to its land, gathering every own neighbour of the target that can send
     when together their units are enough (an unowned node takes one unit; a held node takes more
     units than it holds, counting what is already on its way);
  2. otherwise upgrade a node that can;
  3. otherwise move the units of a full node one step toward the nearest node it does not own.
"""
import json
import sys
from collections import deque


def send_amount(node):
    """Units a send takes: half, rounded to the nearest whole unit (halves to the even one)."""
    return round(node["units"] * 0.5)


def incoming(transfers, race, target):
    return sum(t["units"] for t in transfers if t["race"] == race and t["to"] == target)


def steps_to_frontier(nodes, me):
    """For every node, the fewest hops through own nodes to a node that is not its own."""
    dist = {n["id"]: 0 for n in nodes if n["owner"] != me}
    queue = deque(dist)
    while queue:
        current = queue.popleft()
        for neighbour in nodes[current]["neighbours"]:
            if neighbour not in dist and nodes[neighbour]["owner"] == me:
                dist[neighbour] = dist[current] + 1
                queue.append(neighbour)
    return dist


def plan(state):
    me = state["you"]
    nodes = state["nodes"]
    transfers = state["transfers"]
    ready = {n["id"] for n in nodes if n["owner"] == me and n["can_send"]}
    used = set()
    actions = []

    # Targets next to our land, the cheapest first.
    targets = []
    for node in nodes:
        if node["owner"] == me:
            continue
        senders = [s for s in node["neighbours"] if s in ready]
        if not senders:
            continue
        defence = 0 if node["owner"] == "NONE" else node["units"] + 1
        defence -= incoming(transfers, me, node["id"])
        defence += incoming(transfers, node["owner"], node["id"]) if node["owner"] not in ("NONE", me) else 0
        targets.append((max(defence, 0), node["owner"] == "NONE", node["id"], senders))
    targets.sort(key=lambda t: (t[0], t[1]))
    for defence, _, target, senders in targets:
        free = [s for s in senders if s not in used]
        if not free:
            continue
        free.sort(key=lambda s: -send_amount(nodes[s]))
        gathered, chosen = 0, []
        for source in free:
            if gathered > defence:
                break
            chosen.append(source)
            gathered += send_amount(nodes[source])
        if gathered > defence or (defence == 0 and chosen):
            actions.append({"send": {"from": chosen, "to": target}})
            used.update(chosen)

    # Upgrades, then the full inner nodes' units toward the front.
    for node in nodes:
        if node["owner"] == me and node["can_upgrade"] and node["id"] not in used:
            actions.append({"upgrade": node["id"]})
            used.add(node["id"])
    frontier = steps_to_frontier(nodes, me)
    for source in sorted(ready - used):
        node = nodes[source]
        if node["units"] < node["capacity"] - 1 or frontier.get(source, 0) < 2:
            continue
        closer = [n for n in node["neighbours"] if frontier.get(n, 99) < frontier[source] and nodes[n]["owner"] == me]
        if closer:
            actions.append({"send": {"from": [source], "to": closer[0]}})
            used.add(source)
    return actions


def main():
    for line in sys.stdin:
        state = json.loads(line)
        if state["decided"] is not None:
            break
        print(json.dumps({"actions": plan(state)}), flush=True)


if __name__ == "__main__":
    main()
