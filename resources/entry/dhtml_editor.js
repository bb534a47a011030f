// Runs in the editor's own script world of every document the description editor loads.
(function () {
    'use strict';
    document.designMode = 'on';
    // New paragraphs as <p>, the element a description's readers expect, not <div>.
    document.execCommand('defaultParagraphSeparator', false, 'p');

    // The commands whose enabled state is reported, handed in by the editor before this script.
    var commands = typeof castrelReportedCommands !== 'undefined' ? castrelReportedCommands : [];

    function ask(kind, command) {
        try {
            return document[kind](command);
        } catch (e) {
            return kind === 'queryCommandValue' ? '' : false;
        }
    }

    function ancestor(test) {
        var selection = window.getSelection();
        if (!selection || !selection.rangeCount)
            return null;
        for (var node = selection.focusNode; node && node !== document.body; node = node.parentNode) {
            if (node.nodeType === 1 && test(node))
                return node;
        }
        return null;
    }

    // Only a size written on the text counts; text without one has no size to show.
    function fontSize() {
        var font = ancestor(function (n) {
            return n.tagName === 'FONT' && /^\s*[1-7]\s*$/.test(n.getAttribute('size') || '');
        });
        return font ? parseInt(font.getAttribute('size'), 10) : 0;
    }

    function alignment() {
        if (ask('queryCommandState', 'justifyCenter')) return 'center';
        if (ask('queryCommandState', 'justifyRight')) return 'right';
        if (ask('queryCommandState', 'justifyFull')) return 'full';
        if (ask('queryCommandState', 'justifyLeft')) return 'left';
        return 'none';
    }

    function enabledCommands() {
        var result = {};
        commands.forEach(function (c) { result[c] = !!ask('queryCommandEnabled', c); });
        return result;
    }

    function state() {
        return {
            enabled: enabledCommands(),
            bold: !!ask('queryCommandState', 'bold'),
            italic: !!ask('queryCommandState', 'italic'),
            underline: !!ask('queryCommandState', 'underline'),
            strikeThrough: !!ask('queryCommandState', 'strikeThrough'),
            orderedList: !!ask('queryCommandState', 'insertOrderedList'),
            unorderedList: !!ask('queryCommandState', 'insertUnorderedList'),
            subscript: !!ask('queryCommandState', 'subscript'),
            superscript: !!ask('queryCommandState', 'superscript'),
            alignment: alignment(),
            fontName: String(ask('queryCommandValue', 'fontName') || '').replace(/["']/g, ''),
            fontSize: fontSize(),
            foreColor: String(ask('queryCommandValue', 'foreColor') || '')
        };
    }

    var bridge = null;
    var queued = false;
    function notify() {
        if (!bridge || queued)
            return;
        queued = true;
        // A microtask, not a timer: timers do not run while the page's own scripts are off.
        Promise.resolve().then(function () {
            queued = false;
            bridge.displayChanged(state());
        });
    }

    function link() {
        return ancestor(function (n) { return n.tagName === 'A'; });
    }

    function selectNode(node) {
        var range = document.createRange();
        range.selectNodeContents(node);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    }

    function escapeHtml(text) {
        return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
    }

    // Elements that begin a line of their own in the source.
    var blockTags = /^(ADDRESS|ARTICLE|ASIDE|BLOCKQUOTE|CENTER|DD|DIV|DL|DT|FIGCAPTION|FIGURE|FOOTER|FORM|H[1-6]|HEADER|HR|LI|MAIN|NAV|OL|P|SECTION|TABLE|TBODY|TD|TFOOT|TH|THEAD|TR|UL)$/;
    var keepAsIs = /^(PRE|TEXTAREA|SCRIPT|STYLE|LISTING|XMP|PLAINTEXT)$/;

    var copyRoot = null;

    function breakLines(parent) {
        var child = parent.firstChild;
        while (child) {
            var next = child.nextSibling;
            if (child.nodeType === 1) {
                var block = blockTags.test(child.tagName);
                var previous = child.previousSibling;
                if (block && (previous ? !endsWithBreak(previous) : parent !== copyRoot))
                    parent.insertBefore(document.createTextNode('\n'), child);
                if (!keepAsIs.test(child.tagName))
                    breakLines(child);
                if ((block || child.tagName === 'BR') && !(next && next.nodeType === 3 && /^\n/.test(next.data)))
                    parent.insertBefore(document.createTextNode('\n'), next);
            }
            child = next;
        }
    }

    function endsWithBreak(node) {
        return node.nodeType === 3 && /\n$/.test(node.data);
    }

    function isInline(node) {
        return !!node && node.nodeType === 1 && !blockTags.test(node.tagName) && node.tagName !== 'BR';
    }

    // The engine may put a list (or another block) into a paragraph, as when a list is made
    // of a paragraph's line; HTML allows no such thing. The paragraph is split around it:
    // the text before and after stay paragraphs of their own, the block stands between.
    function liftBlocksOutOfParagraphs(root) {
        var paragraphs = root.querySelectorAll('p');
        for (var i = paragraphs.length - 1; i >= 0; --i) {
            var p = paragraphs[i];
            var hasBlock = false;
            for (var c = p.firstChild; c; c = c.nextSibling)
                if (c.nodeType === 1 && blockTags.test(c.tagName))
                    hasBlock = true;
            if (!hasBlock)
                continue;
            var run = null;
            while (p.firstChild) {
                var child = p.firstChild;
                if (child.nodeType === 1 && blockTags.test(child.tagName)) {
                    p.parentNode.insertBefore(child, p);
                    run = null;
                } else {
                    if (!run) {
                        run = p.cloneNode(false);
                        p.parentNode.insertBefore(run, p);
                    }
                    run.appendChild(child);
                }
            }
            p.parentNode.removeChild(p);
        }
        // What was left of a paragraph around the block may be nothing but blanks.
        var all = root.querySelectorAll('p');
        for (var j = 0; j < all.length; ++j) {
            var q = all[j];
            if (!q.attributes.length && /^[\s\u00a0]*$/.test(q.textContent) && !q.querySelector('img,br,iframe,object,video,audio'))
                q.parentNode.removeChild(q);
        }
    }

    // Typing a blank at the end of a text gives the engine a no-break space (a plain one
    // there would not show); a link put right after it keeps that form. Between a word and
    // an inline element such as a link it is the blank the user typed.
    function plainBlanksBesideInlines(root) {
        var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT, null);
        var texts = [];
        for (var t = walker.nextNode(); t; t = walker.nextNode())
            texts.push(t);
        texts.forEach(function (node) {
            var data = node.data;
            var n = data.length;
            if (n && data.charAt(n - 1) === '\u00a0' && isInline(node.nextSibling) &&
                (n > 1 ? /\S/.test(data.charAt(n - 2)) && data.charAt(n - 2) !== '\u00a0' : isInline(node.previousSibling)))
                data = data.substring(0, n - 1) + ' ';
            if (data.length > 1 && data.charAt(0) === '\u00a0' && isInline(node.previousSibling) &&
                /\S/.test(data.charAt(1)) && data.charAt(1) !== '\u00a0')
                data = ' ' + data.substring(1);
            if (data !== node.data)
                node.data = data;
        });
    }

    // The body as source: one line per block element and after each line break, on a copy,
    // so that the edited document stays as it is.
    function bodyHtml() {
        if (!document.body)
            return '';
        var copy = document.body.cloneNode(true);
        liftBlocksOutOfParagraphs(copy);
        plainBlanksBesideInlines(copy);
        copyRoot = copy;
        breakLines(copy);
        copyRoot = null;
        return copy.outerHTML;
    }

    // Typing goes to the text at once: the caret is put at its start unless it is in the
    // text already.
    function focusText() {
        window.focus();
        if (document.body) {
            var selection = window.getSelection();
            if (!selection.rangeCount || !document.body.contains(selection.anchorNode)) {
                var range = document.createRange();
                range.selectNodeContents(document.body);
                range.collapse(true);
                selection.removeAllRanges();
                selection.addRange(range);
            }
            document.body.focus();
        }
        notify();
    }

    window.castrelEditor = {
        bodyHtml: bodyHtml,
        focusText: focusText,
        notify: notify,
        connected: function () { return bridge !== null; },
        state: state,
        exec: function (command, value) {
            document.execCommand('styleWithCSS', false, false);
            var result = document.execCommand(command, false, value);
            notify();
            return result;
        },
        currentLink: function () {
            var a = link();
            return a ? (a.getAttribute('href') || '') : null;
        },
        setLink: function (url) {
            var a = link();
            var selection = window.getSelection();
            if (a && selection.isCollapsed)
                selectNode(a);
            if (window.getSelection().isCollapsed)
                document.execCommand('insertHTML', false, '<a href="' + escapeHtml(url) + '">' + escapeHtml(url) + '</a>');
            else
                document.execCommand('createLink', false, url);
            notify();
        },
        removeLink: function () {
            var a = link();
            if (a && window.getSelection().isCollapsed)
                selectNode(a);
            document.execCommand('unlink', false, null);
            notify();
        }
    };

    document.addEventListener('selectionchange', notify);
    document.addEventListener('input', notify);
    document.addEventListener('keyup', notify);
    document.addEventListener('mouseup', notify);
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.bridge;
        notify();
    });
})();
