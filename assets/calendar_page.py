"""Writes the calendar page of the calendar window: one web archive (MHTML)
holding one self-contained HTML page, a month calendar with Chinese weekday
heads, today marked and buttons for the previous and the next month. It
needs no network. The page draws itself with a small script (written for
old and new versions of the system's HTML engine alike); where scripts do
not run it shows the month in which it was made, drawn here the same way.

    python3 calendar_page.py wnl.mht
"""
import base64
import calendar
import datetime
import os
import sys

HEADS = ["日", "一", "二", "三", "四", "五", "六"]  # the week starts on Sunday

STYLE = """
html, body { margin: 0; padding: 0; overflow: hidden; }
body { font-family: "Microsoft YaHei", "微软雅黑", "SimSun", "宋体", "WenQuanYi Micro Hei", sans-serif;
       background: #f4f8fd; color: #1d4f8c; }
#bar { height: 44px; line-height: 44px; padding: 0 10px; background: #2f6db5; color: #fff; }
#bar button { font: inherit; font-size: 14px; color: #1d4f8c; background: #eef5fd; border: 1px solid #9dbfe3;
              height: 28px; line-height: 24px; padding: 0 10px; margin: 0 3px; cursor: pointer;
              vertical-align: middle; }
#bar button:hover { background: #fff; }
#title { display: inline-block; width: 150px; text-align: center; font-size: 20px; font-weight: bold;
         vertical-align: middle; }
#now { float: right; font-size: 14px; }
table { border-collapse: collapse; width: 100%; table-layout: fixed; }
th { height: 28px; background: #dce9f8; font-size: 15px; font-weight: normal; border: 1px solid #c9dcf1; }
td { height: 66px; vertical-align: top; border: 1px solid #c9dcf1; background: #fff; font-size: 20px;
     padding: 3px 8px; }
th.weekend, td.weekend { color: #c9362b; }
td.other { color: #b3c1d1; background: #f7f9fc; }
td.today { background: #ffe9b0; border: 2px solid #f08a24; font-weight: bold; }
td.today span { display: block; font-size: 12px; font-weight: normal; color: #c0661a; }
"""

# The same drawing as draw_month() below, in the script the page runs.
SCRIPT = r"""
(function () {
    var heads = ["日", "一", "二", "三", "四", "五", "六"];
    var shown = null;
    function draw(year, month) {
        var now = new Date();
        var first = new Date(year, month, 1).getDay();
        var days = new Date(year, month + 1, 0).getDate();
        var daysBefore = new Date(year, month, 0).getDate();
        var html = [];
        html.push('<div id="bar"><button id="prev">&#8249; 上月</button>');
        html.push('<span id="title">' + year + '年' + (month + 1) + '月</span>');
        html.push('<button id="next">下月 &#8250;</button><button id="back">今天</button>');
        html.push('<span id="now">今天：' + now.getFullYear() + '年' + (now.getMonth() + 1) + '月' +
                  now.getDate() + '日 星期' + heads[now.getDay()] + '</span></div>');
        html.push('<table><tr>');
        for (var h = 0; h < 7; h++)
            html.push('<th' + (h === 0 || h === 6 ? ' class="weekend"' : '') + '>' + heads[h] + '</th>');
        html.push('</tr>');
        for (var i = 0; i < 42; i++) {
            var day = i - first + 1, number = day, classes = [];
            if (i % 7 === 0) html.push('<tr>');
            if (i % 7 === 0 || i % 7 === 6) classes.push('weekend');
            if (day < 1) { number = daysBefore + day; classes.push('other'); }
            else if (day > days) { number = day - days; classes.push('other'); }
            var today = day >= 1 && day <= days && year === now.getFullYear() && month === now.getMonth() &&
                        day === now.getDate();
            if (today) classes.push('today');
            html.push('<td' + (classes.length ? ' class="' + classes.join(' ') + '"' : '') + '>' + number +
                      (today ? '<span>今天</span>' : '') + '</td>');
            if (i % 7 === 6) html.push('</tr>');
        }
        html.push('</table>');
        document.getElementById('calendar').innerHTML = html.join('');
        shown = { year: year, month: month };
        document.getElementById('prev').onclick = function () { go(-1); };
        document.getElementById('next').onclick = function () { go(1); };
        document.getElementById('back').onclick = function () {
            var d = new Date();
            draw(d.getFullYear(), d.getMonth());
        };
    }
    function go(step) {
        var d = new Date(shown.year, shown.month + step, 1);
        draw(d.getFullYear(), d.getMonth());
    }
    var start = new Date();
    draw(start.getFullYear(), start.getMonth());
})();
"""


def draw_month(year, month):
    """The month's grid as the script draws it, without today and without the
    buttons, which need the script."""
    first = (calendar.weekday(year, month, 1) + 1) % 7  # 0 = Sunday
    days = calendar.monthrange(year, month)[1]
    before = calendar.monthrange(year - (month == 1), 12 if month == 1 else month - 1)[1]
    html = ['<div id="bar"><span id="title">%d年%d月</span></div><table><tr>' % (year, month)]
    html += ['<th%s>%s</th>' % (' class="weekend"' if h in (0, 6) else '', head) for h, head in enumerate(HEADS)]
    html.append('</tr>')
    for i in range(42):
        day, classes = i - first + 1, []
        number = day
        if i % 7 == 0:
            html.append('<tr>')
        if i % 7 in (0, 6):
            classes.append('weekend')
        if day < 1:
            number, classes = before + day, classes + ['other']
        elif day > days:
            number, classes = day - days, classes + ['other']
        html.append('<td%s>%d</td>' % (' class="%s"' % ' '.join(classes) if classes else '', number))
        if i % 7 == 6:
            html.append('</tr>')
    html.append('</table>')
    return ''.join(html)


def page(made):
    return ('<!DOCTYPE html>\n'
            '<!-- saved from url=(0014)about:internet -->\n'
            '<html><head>\n'
            '<meta http-equiv="X-UA-Compatible" content="IE=edge">\n'
            '<meta http-equiv="Content-Type" content="text/html; charset=utf-8">\n'
            '<title>万年历</title>\n<style>' + STYLE + '</style>\n</head>\n<body>\n'
            '<div id="calendar">' + draw_month(made.year, made.month) + '</div>\n'
            '<script type="text/javascript">' + SCRIPT + '</script>\n</body></html>\n')


def mhtml(html):
    boundary = "----=_NextPart_QuorlinCalendar"
    body = base64.encodebytes(html.encode("utf-8")).decode("ascii").replace("\n", "\r\n")
    subject = "=?utf-8?B?" + base64.b64encode("万年历".encode("utf-8")).decode("ascii") + "?="
    return ("From: <Quorlin>\r\n"
            "Subject: " + subject + "\r\n"
            "MIME-Version: 1.0\r\n"
            "Content-Type: multipart/related;\r\n"
            "\ttype=\"text/html\";\r\n"
            "\tboundary=\"" + boundary + "\"\r\n"
            "\r\n"
            "This is a multi-part message in MIME format.\r\n"
            "\r\n"
            "--" + boundary + "\r\n"
            "Content-Type: text/html; charset=\"utf-8\"\r\n"
            "Content-Transfer-Encoding: base64\r\n"
            "Content-Location: file:///C:/wnl.htm\r\n"
            "\r\n" + body +
            "\r\n--" + boundary + "--\r\n").encode("ascii")


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "wnl.mht"
    # The month shown where scripts do not run: the month the page is made in
    # (SOURCE_DATE_EPOCH, when set, makes the file reproducible).
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    made = datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc) if epoch else datetime.datetime.now()
    with open(target, "wb") as f:
        f.write(mhtml(page(made)))


if __name__ == "__main__":
    main()
